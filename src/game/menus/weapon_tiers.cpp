/*
 * Copies a weapon template's art to another object and maps weapon numbers to tier tints.
 */
#include "game/menus/weapon_tiers.h"

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void setWeaponPicture(const engine::Object& weapon, engine::Object& target) {
  if (engine::Object* picture = weapon.child("weap2"))
    target.require<engine::SpriteRenderer>().art = picture->require<engine::SpriteRenderer>().art;
}

std::optional<engine::Color> tierTint(int weaponNumber) {
  // Highest bound first: 22 fails 25, passes 21 and gets {1, 0, 1}; in rising order it would stop
  // at 15.
  if (weaponNumber >= 25) return engine::Color{1, 0, 0, 0.3f};
  if (weaponNumber >= 21) return engine::Color{1, 0, 1, 0.3f};
  if (weaponNumber >= 15) return engine::Color{0, 0.5f, 1, 0.3f};
  return std::nullopt;
}

}  // namespace game
