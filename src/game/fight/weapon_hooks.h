#pragma once
// What a fighter does to the weapon it lets go of: the only place the fighter
// side touches the weapon's own state (its holder fields on WeaponMain, the
// pick-up behaviour OnWeapon).
#include "engine/core/object.h"

namespace game {

// The weapon no longer hangs on its holder: its tether (DistanceJoint2D) is
// removed, WeaponMain.player is cleared and a new OnWeapon makes it free to
// pick up again.
void releaseWeaponFromHolder(engine::Object& weapon);

// The weapon counts as held by itself and so can never be picked up again
// (the tutorial's first drop): WeaponMain.player is the weapon.
void holdWeaponBySelf(engine::Object& weapon);

}  // namespace game
