#pragma once
// What a contact hook receives: the other collider's object and tag. The
// physics module fills it after the world step, never inside it.
#include <string>

#include "engine/core/math.h"
#include "engine/core/object_ref.h"

namespace engine {

class Component;

struct Collision {
  ObjectRef other;                     // the object of the other collider
  std::string otherTag;                // its tag at the time of contact
  Component* otherCollider = nullptr;  // valid during the hook only
  Vec2 point;                          // a contact point in world units
  Vec2 relativeVelocity;               // this body's velocity minus the other's, m/s
};

}  // namespace engine
