#include "game/fight/weapon_hooks.h"

#include "engine/physics/distance_joint_2d.h"
#include "game/fight/on_weapon.h"
#include "game/fight/weapon_main.h"

namespace game {

void releaseWeaponFromHolder(engine::Object& weapon) {
  weapon.require<engine::DistanceJoint2D>().setEnabled(false);
  weapon.require<WeaponMain>().player = {};
  // Free again: it starts tagged "WeaponFree" and waits for the next fighter,
  // who can take it once the last holder has expired.
  weapon.add<OnWeapon>();
}

void holdWeaponBySelf(engine::Object& weapon) {
  weapon.require<WeaponMain>().player = weapon.ref();
}

}  // namespace game
