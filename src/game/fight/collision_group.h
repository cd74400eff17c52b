#pragma once
// The parts of one fighter share a negative collision group, so its limbs and
// body never push each other; every fighter gets a group of its own, so
// fighters still collide with one another.
#include "engine/core/object.h"

namespace game {

// The group of the fighter whose root is given: negative, and different for
// every live fighter root.
int fighterCollisionGroup(const engine::Object& root);
// Puts every collider at or below root into the fighter's group.
void giveOwnCollisionGroup(engine::Object& root);

}  // namespace game
