#include "engine/store/profile_path.h"

#include <cstdlib>
#include <filesystem>

namespace engine {

namespace {

// The game's folder under $variable, else under ~/underHome; empty when
// neither is known. Relative XDG paths are to be ignored, says the
// base-directory convention.
std::filesystem::path gameFolder(const char* variable, const char* underHome) {
  namespace fs = std::filesystem;
  const char* base = std::getenv(variable);
  if (base && fs::path(base).is_absolute()) return fs::path(base) / "tetherfight";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / underHome / "tetherfight";
  return {};
}

}  // namespace

std::string defaultProfilePath() {
  const std::filesystem::path folder = gameFolder("XDG_DATA_HOME", ".local/share");
  return folder.empty() ? "./tetherfight-profile.db" : (folder / "profile.db").string();
}

std::string userConfigFolder() {
  return gameFolder("XDG_CONFIG_HOME", ".config").string();
}

}  // namespace engine
