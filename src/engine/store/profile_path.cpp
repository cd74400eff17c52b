#include "engine/store/profile_path.h"

#include <cstdlib>
#include <filesystem>

namespace engine {

std::string defaultProfilePath() {
  namespace fs = std::filesystem;
  // Relative XDG paths are to be ignored, says the base-directory convention.
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && fs::path(data).is_absolute())
    return (fs::path(data) / "tetherfight" / "profile.db").string();
  const char* home = std::getenv("HOME");
  if (home && *home) return (fs::path(home) / ".local/share/tetherfight/profile.db").string();
  return "./tetherfight-profile.db";
}

std::string userConfigFolder() {
  namespace fs = std::filesystem;
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && fs::path(config).is_absolute()) return (fs::path(config) / "tetherfight").string();
  const char* home = std::getenv("HOME");
  if (home && *home) return (fs::path(home) / ".config/tetherfight").string();
  return {};
}

}  // namespace engine
