#pragma once
// Where an object is drawn. Objects driven by a physics body are drawn
// between the body's pose before the last step and its current pose, by the
// fraction of a step not yet simulated, so motion is smooth at any frame
// rate; everything below such an object moves with it.
#include "engine/core/math.h"
#include "engine/render/affine.h"

namespace engine {

class Object;
class World;

// The fraction of a physics step not yet simulated: accumulator / 0.02, in 0..1.
float interpolationAlpha(World& world);

// The object's transform (local units to world units) as drawn.
Affine drawTransform(const Object& object, float alpha);

// The object's world position as drawn.
Vec2 drawPosition(const Object& object, float alpha);

// The object's world rotation in degrees as drawn.
float drawRotation(const Object& object, float alpha);

}  // namespace engine
