#include "engine/render/draw_pose.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

namespace {

// The object's own, worked out again only after it or an ancestor moved.
Affine worldTransform(const Object& o) {
  const Object::Axes w = o.worldAxes();
  return {w.x.x, w.x.y, w.y.x, w.y.y, w.origin.x, w.origin.y};
}

// The shortest turn from a to b, so 350 -> 10 goes through 0.
float lerpAngle(float a, float b, float t) {
  float d = std::fmod(b - a, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return a + d * t;
}

// The rigid motion taking the body-driven ancestor (or the object itself)
// from its current pose to its drawn pose; identity when none is driven.
Affine bodyCorrection(const Object& o, float alpha) {
  for (const Object* a = &o; a; a = a->parentObject()) {
    if (!a->bodyPose.valid) continue;
    Vec2 now = a->position().xy();
    float nowRot = a->rotation();
    Vec2 prev = a->bodyPose.previousPosition;
    Vec2 drawn = prev + (now - prev) * alpha;
    float drawnRot = lerpAngle(a->bodyPose.previousRotation, nowRot, alpha);
    return Affine::trs(drawn, drawnRot - nowRot, {1, 1}) * Affine::translation(-now);
  }
  return {};
}

}  // namespace

float interpolationAlpha(World& world) {
  const GameTime& t = world.time();
  return std::clamp(t.accumulator / GameTime::kFixedStep, 0.0f, 1.0f);
}

Affine drawTransform(const Object& object, float alpha) {
  return bodyCorrection(object, alpha) * worldTransform(object);
}

Vec2 drawPosition(const Object& object, float alpha) {
  return bodyCorrection(object, alpha).apply(object.position().xy());
}

float drawRotation(const Object& object, float alpha) {
  for (const Object* a = &object; a; a = a->parentObject())
    if (a->bodyPose.valid)
      return object.rotation() + lerpAngle(a->bodyPose.previousRotation, a->rotation(), alpha) -
             a->rotation();
  return object.rotation();
}

}  // namespace engine
