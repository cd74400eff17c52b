#pragma once
// The kinds of the build's scenes as --list-scenes prints them, read from the
// names the scene list gives them: "7" a story level, "3Survival" a survival
// run, "2multiplayer5" an arena.
#include <string>
#include <string_view>
#include <vector>

namespace app {

// "menu", "story", "survival", "arena", "training" or "other".
std::string_view sceneKind(std::string_view name);

// One line per kind, in the order above, each listing its scenes, numbered
// ones by number: "story: 1 2 3".
std::string sceneListing(const std::vector<std::string>& names);

}  // namespace app
