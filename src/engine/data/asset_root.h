#pragma once
// Where the game's assets are, found from the folder of the executable so an
// installed or moved build runs: an "assets" folder beside the executable (a
// build tree, an unpacked archive), else <prefix>/share/tetherfight when the
// executable is <prefix>/bin/tetherfight, else <prefix>/share/games/tetherfight
// when it is <prefix>/games/tetherfight (the Debian package).
#include <filesystem>
#include <optional>

namespace engine {

// The first candidate that holds scenes/scenes.json; nullopt when none does.
std::optional<std::filesystem::path> findAssetRoot(const std::filesystem::path& executableDir);

}  // namespace engine
