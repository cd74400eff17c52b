/*
 * Checks the text of a path, without touching the disk, and cuts out its last part.
 */
#include "engine/data/asset_path.h"

namespace engine {

bool isPlainRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  for (char c : path)
    if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
  size_t start = 0;
  // With <=, a trailing '/' still yields one more, empty part: "a/" reaches start 2 at size 2 and
  // is refused.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string_view lastPart(std::string_view path) {
  size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace engine
