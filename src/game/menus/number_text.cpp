#include "game/menus/number_text.h"

#include <cstdio>

namespace game {

std::string numberText(float value) {
  // Six significant digits, so float sums such as 0.9 + 0.15 read 1.05.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
  return buffer;
}

}  // namespace game
