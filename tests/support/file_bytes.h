#pragma once
// Whole files as bytes, for tests that damage a file and check it was kept.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace support {

// The file's bytes; empty when there is no such file or it cannot be read.
inline std::string readFile(const std::filesystem::path& path) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return {};
  std::string bytes(size, '\0');
  std::ifstream(path, std::ios::binary)
      .read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace support
