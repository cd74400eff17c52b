#include "game/menus/weapon_tiers.h"

namespace game {

std::optional<engine::Color> tierTint(int weaponNumber) {
  if (weaponNumber >= 25) return engine::Color{1, 0, 0, 0.3f};
  if (weaponNumber >= 21) return engine::Color{1, 0, 1, 0.3f};
  if (weaponNumber >= 15) return engine::Color{0, 0.5f, 1, 0.3f};
  return std::nullopt;
}

}  // namespace game
