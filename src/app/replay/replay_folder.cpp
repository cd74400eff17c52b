/*
 * Names, lists and trims the replay files of one folder. The date stamp at the front of a name
 * carries the order: newReplayPath writes it with fixed widths, listReplays sorts by it, and both
 * keptFights and pruneReplays rely on that newest-first list.
 */
#include "app/replay/replay_folder.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "app/replay/replay.h"

namespace app {

namespace fs = std::filesystem;

fs::path replayFolderFor(const fs::path& profile) {
  return profile.parent_path() / "replays";
}

fs::path newReplayPath(const fs::path& folder, const engine::LocalTime& when,
                       const std::string& scene) {
  std::string name;
  // Only letters and digits of the scene's name are kept, so no separator or dot can get into the
  // file name.
  for (char c : scene)
    if (std::isalnum(static_cast<unsigned char>(c))) name.push_back(c);
  char stamp[32];
  // Zero padding makes text order equal date order: March is 03 and sorts before 12.
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", when.year, when.month, when.day,
                when.hour, when.minute, when.second);
  const std::string base = std::string(stamp) + "-" + name;
  fs::path path = folder / (base + ".tfr");
  // With an error code, exists answers false on failure instead of throwing, which also ends the
  // loop.
  std::error_code ec;
  for (int n = 2; fs::exists(path, ec); ++n)
    path = folder / (base + "-" + std::to_string(n) + ".tfr");
  return path;
}

std::vector<fs::path> listReplays(const fs::path& folder) {
  std::vector<fs::path> found;
  std::error_code ec;
  // A folder that cannot be opened gives an empty range, and so an empty list.
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec))
    if (e.path().extension() == ".tfr" && e.is_regular_file(ec)) found.push_back(e.path());
  // By name: the stamp comes first.
  std::sort(found.begin(), found.end(), [](const fs::path& a, const fs::path& b) {
    return a.filename().string() > b.filename().string();
  });
  return found;
}

std::vector<engine::Platform::KeptFight> keptFights(const fs::path& folder) {
  std::vector<engine::Platform::KeptFight> fights;
  for (const fs::path& path : listReplays(folder)) {
    try {
      // Decodes the whole file, frames included, so a listed fight has passed each of the
      // decoder's checks.
      const Replay r = readReplayFile(path.string());
      char date[16];
      std::snprintf(date, sizeof date, "%02d-%02d %02d:%02d", r.clock.month, r.clock.day,
                    r.clock.hour, r.clock.minute);
      fights.push_back({r.scene, r.result, r.length, date, path.string()});
    } catch (const ReplayError&) {
      // Another version's or a damaged file: nothing to watch.
    }
  }
  return fights;
}

void pruneReplays(const fs::path& folder, size_t keep) {
  std::vector<fs::path> found = listReplays(folder);
  std::error_code ec;
  // With keep 20 and 23 files, indexes 20 to 22 go. A file that cannot be removed is passed over.
  for (size_t i = keep; i < found.size(); ++i) fs::remove(found[i], ec);
}

}  // namespace app
