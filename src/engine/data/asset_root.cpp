/*
 * Probes a fixed list of folders relative to the executable, in order, and returns the first match
 * in canonical form, without its ".." steps.
 */
#include "engine/data/asset_root.h"

namespace engine {

std::optional<std::filesystem::path> findAssetRoot(const std::filesystem::path& executableDir) {
  namespace fs = std::filesystem;
  for (const fs::path& candidate :
       {executableDir / "assets", executableDir / ".." / "share" / "tetherfight",
        executableDir / ".." / "share" / "games" / "tetherfight"}) {
    // With an error_code, a folder that cannot be examined counts as no match instead of throwing.
    std::error_code ec;
    if (fs::is_regular_file(candidate / "scenes" / "scenes.json", ec))
      return fs::weakly_canonical(candidate, ec);
  }
  return std::nullopt;
}

}  // namespace engine
