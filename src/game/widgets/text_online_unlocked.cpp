/*
 * Adds up frame time and leaves the caption still until the hold has passed, then lowers it on
 * each update.
 */
#include "game/widgets/text_online_unlocked.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace game {

namespace {
constexpr float kHoldSeconds = 2.5f;
constexpr float kSlideSpeed = 1.5f;  // world units per second, downwards
}  // namespace

void textOnlineUnlocked::start() {
  object().setLocalPosition({0, 0, 0});
}

void textOnlineUnlocked::update() {
  const float dt = world().deltaTime();
  timer += dt;
  if (timer <= kHoldSeconds) return;
  engine::Object& o = object();
  // Scaled by the frame's time to keep the speed even: at 60 frames a second a step is 0.025
  // units.
  o.setLocalPosition(o.localPosition() + engine::Vec3(0, -kSlideSpeed * dt));
}

void textOnlineUnlocked::describe(engine::TypeBuilder<textOnlineUnlocked>& b) {
  b.field("timer", &textOnlineUnlocked::timer);
}

}  // namespace game
