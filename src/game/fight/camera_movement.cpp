/*
 * Moves the camera part of the way towards the hero plus a fixed offset in each late update, then
 * clamps it to a box. start takes the offset from where the camera and hero stand at that moment,
 * so hero must be set by then.
 */
#include "game/fight/camera_movement.h"

#include <algorithm>

#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace game {
namespace {
constexpr float kDefaultView = 45;
// speed = gap / 1.5, so a gap of d closes at d² / 1.5 units per second.
constexpr float kGapPerSpeed = 1.5f;
}  // namespace

void CameraMovement::start() {
  view = kDefaultView;
  posCorrection = object().position() - hero->position();
}

void CameraMovement::lateUpdate() {
  engine::Object* target = hero.get();
  if (!target) return;
  engine::Object& cam = object();
  engine::Vec3 from = cam.position();
  engine::Vec3 to = target->position() + posCorrection;
  speed = engine::distance(from, to) / kGapPerSpeed;
  // A gap of 6 gives speed 4; with a step of 0.02 s, t is 0.08 and the camera moves 0.48. The
  // upper clamp stops a long frame from overshooting the target.
  float t = std::clamp(speed * world().deltaTime(), 0.0f, 1.0f);
  engine::Vec3 p = from + (to - from) * t;
  if (p.x > maxX)
    p.x = maxX;
  else if (p.x < minX)
    p.x = minX;
  if (p.y > maxY)
    p.y = maxY;
  else if (p.y < minY)
    p.y = minY;
  cam.setPosition(p);
}

void CameraMovement::FieldView(float) {
  view = kDefaultView;
}

void CameraMovement::describe(engine::TypeBuilder<CameraMovement>& b) {
  using C = CameraMovement;
  b.field("speed", &C::speed).field("posCorrection", &C::posCorrection);
  b.field("hero", &C::hero).field("view", &C::view);
  b.field("minY", &C::minY).field("maxY", &C::maxY);
  b.field("minX", &C::minX).field("maxX", &C::maxX);
  b.op("FieldView", &C::FieldView);
}

}  // namespace game
