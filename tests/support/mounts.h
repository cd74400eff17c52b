#pragma once
// File systems a test mounts to make faults that file modes cannot make when
// the tests run as root (root ignores modes): a read-only bind of a file or
// folder, a small tmpfs that fills up. Each is unmounted when it goes. Mounting
// needs root with the right to mount; where that is missing, a mount is empty
// and why() says so.
#include <cstdint>
#include <filesystem>
#include <string>

namespace support {

class Mount {
 public:
  // path (a file or a folder) seen read-only in place.
  static Mount readOnly(const std::filesystem::path& path);
  // A tmpfs of bytes on folder, which must exist.
  static Mount tmpfs(const std::filesystem::path& folder, std::uintmax_t bytes);

  Mount(Mount&& other) noexcept;
  Mount& operator=(Mount&&) = delete;
  Mount(const Mount&) = delete;
  ~Mount();

  explicit operator bool() const { return !target_.empty(); }
  // Why mounting failed.
  const std::string& why() const { return why_; }
  void unmount();

 private:
  Mount() = default;
  std::filesystem::path target_;
  std::string why_;
};

// True when the tests run as root, which reads and writes through any file mode.
bool runningAsRoot();

}  // namespace support
