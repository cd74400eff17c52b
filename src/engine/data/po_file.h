#pragma once
// A gettext PO file read with gettext's own library: source text ->
// translation for every message that is translated, neither fuzzy nor
// obsolete.
#include <filesystem>
#include <map>
#include <string>

namespace engine {

struct PoFile {
  std::map<std::string, std::string> messages;
  std::string error;  // empty when the file was read
};

PoFile readPoFile(const std::filesystem::path& file);

}  // namespace engine
