#include "game/fight/rotate_z.h"

#include <algorithm>

#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace game {
namespace {
constexpr float kDegreesPerSecond = 300;
}  // namespace

void rotateZ::update() {
  engine::Object& o = object();
  o.setLocalRotation(o.localRotation() + kDegreesPerSecond * world().deltaTime());
}

// The turn of a frame is speed × the area under timer over that frame, taken
// exactly (timer is a triangle wave), split where the frame crosses a turning
// point. So a swing out and its swing back cancel to the degree whatever the
// frame times are.
void rotatePingPongZ::update() {
  if (maxTime <= 0) return;
  timer = std::clamp(timer, 0.0f, maxTime);
  float left = world().deltaTime();
  float turn = 0;
  while (left > 0) {
    if (side == 0) {
      float run = std::min(left, maxTime - timer);
      turn -= speed * run * (timer + run / 2);
      timer += run;
      left -= run;
      if (timer >= maxTime) side = 1;
    } else {
      float run = std::min(left, timer);
      turn += speed * run * (timer - run / 2);
      timer -= run;
      left -= run;
      if (timer <= 0) side = 0;
    }
  }
  engine::Object& o = object();
  o.setLocalRotation(o.localRotation() + turn);
}

void rotatePingPongZ::describe(engine::TypeBuilder<rotatePingPongZ>& b) {
  using R = rotatePingPongZ;
  b.field("maxTime", &R::maxTime).field("speed", &R::speed).field("timer", &R::timer);
  b.field("timer2", &R::timer2).field("side", &R::side);
}

}  // namespace game
