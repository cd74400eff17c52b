#pragma once
// Inside the physics module only: the engine's vectors as Box2D's and back.
#include <box2d/b2_math.h>

#include "engine/physics/physics_units.h"

namespace engine::physics {

inline b2Vec2 toB2(Vec2 v) {
  return {v.x, v.y};
}
inline Vec2 toVec2(b2Vec2 v) {
  return {v.x, v.y};
}

}  // namespace engine::physics
