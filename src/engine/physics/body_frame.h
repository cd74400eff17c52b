#pragma once
// The frame a body lives in: its object's world position and rotation. Box2D
// bodies do not scale, so the scale goes into the shapes instead. Shapes and
// joint anchors are placed through the objects' frames rather than the bodies'
// current transforms, so they stay right when code moved an object this frame
// and the body follows only at the next step.
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

struct BodyFrame {
  Vec2 origin;
  float rotation = 0;  // degrees

  static BodyFrame of(const Object& o) { return {o.position().xy(), o.rotation()}; }
  Vec2 toLocal(Vec2 world) const { return rotate(world - origin, -rotation); }
};

}  // namespace engine
