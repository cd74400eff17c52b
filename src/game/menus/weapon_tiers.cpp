/*
 * Shares a weapon template's look with another sprite; once the "weap2" child exists, both it and
 * the target need a SpriteRenderer.
 */
#include "game/menus/weapon_tiers.h"

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void setWeaponPicture(const engine::Object& weapon, engine::Object& target) {
  if (engine::Object* picture = weapon.child("weap2"))
    target.require<engine::SpriteRenderer>().art = picture->require<engine::SpriteRenderer>().art;
}

}  // namespace game
