/*
 * Jolts the camera left and right in turn by a strength that fades with time. ShakeCamera sets the
 * strength, shakeMainCamera passes requests on to it, and update spends it. Each jump is added to
 * wherever the camera stands, so successive ones nearly cancel out.
 */
#include "game/fight/camera_shake.h"

#include <algorithm>

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "game/fight/camera_lookup.h"

namespace game {
namespace {
constexpr float kMaxStrength = 0.55f;
constexpr float kFadePerSecond = 0.9f;  // a full shake lasts 0.55 / 0.9, about 0.61 s
constexpr float kJumpInterval = 0.03f;
}  // namespace

void CameraShake::update() {
  float dt = world().deltaTime();
  // The strength keeps falling below zero while idle; ShakeCamera assigns rather than adds, so a
  // new shake starts at its full strength.
  shakeStrange -= kFadePerSecond * dt;
  if (shakeStrange <= 0) return;
  timer -= dt;
  if (timer >= 0) return;
  side = 1 - side;
  timer = kJumpInterval;
  engine::Object& cam = object();
  // side starts at 0 and flips before use, so the first jump goes left.
  engine::Vec2 jump = cam.right() * (side == 1 ? -shakeStrange : shakeStrange);
  cam.setPosition(cam.position() + engine::Vec3(jump));
}

void CameraShake::ShakeCamera(float strange) {
  shakeStrange = std::min(strange, kMaxStrength);
}

void shakeMainCamera(engine::World& world, float strange) {
  engine::Object* cam = mainCameraObject(world);
  if (!cam) return;
  if (auto* shake = cam->get<CameraShake>()) shake->ShakeCamera(strange);
}

void CameraShake::describe(engine::TypeBuilder<CameraShake>& b) {
  b.field("shakeStrange", &CameraShake::shakeStrange).field("side", &CameraShake::side);
  b.field("timer", &CameraShake::timer);
  b.op("ShakeCamera", &CameraShake::ShakeCamera);
}

}  // namespace game
