#pragma once
// Numbers as the menu's screens write them: the shortest decimal text that
// rounds to six significant digits ("12", "0.35", "7.5", "-5").
#include <string>

namespace game {

std::string numberText(float value);

}  // namespace game
