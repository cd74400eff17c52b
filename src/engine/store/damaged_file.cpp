#include "engine/store/damaged_file.h"

#include <ctime>
#include <filesystem>

namespace engine {

namespace {

// SQLite's companions of a database file; a stale one next to a fresh file
// would be read as part of it.
constexpr const char* kCompanions[] = {"", "-wal", "-shm", "-journal"};

std::string localStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

bool nameIsFree(const std::string& base, std::error_code& ec) {
  for (const char* suffix : kCompanions)
    if (std::filesystem::exists(base + suffix, ec) || ec) return false;
  return true;
}

}  // namespace

std::string keepDamagedFile(const std::string& path, std::error_code& ec) {
  ec.clear();
  const std::string base = path + ".damaged-" + localStamp();
  std::string kept = base;
  for (int n = 2; !nameIsFree(kept, ec); ++n) {
    if (ec) return kept;
    kept = base + "-" + std::to_string(n);
  }
  for (const char* suffix : kCompanions) {
    const std::string from = path + suffix;
    if (!std::filesystem::exists(from, ec)) {
      if (ec) return kept;
      continue;
    }
    std::filesystem::rename(from, kept + suffix, ec);
    if (ec) return kept;
  }
  return kept;
}

}  // namespace engine
