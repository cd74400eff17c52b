#include "game/opponents/bot_move_pivot.h"

#include <cmath>

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "game/opponents/bot_brain.h"

namespace game {
namespace {
constexpr float kStartSpeed = 300;  // degrees per second
constexpr float kStartTimer = 0.5f;
constexpr int kSpeedLow = 20;
constexpr int kSpeedHigh = 470;  // excluded: speeds 20..469
// A spin lasts kSpinBase - kSpinPerSpeed × speedRot seconds: the faster, the shorter.
constexpr float kSpinBase = 3.1f;
constexpr float kSpinPerSpeed = 0.005f;
constexpr float kFaceAgain = 0.2f;  // s facing the target between two spins
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

float drawSpeed(engine::World& w) {
  return static_cast<float>(w.random().range(kSpeedLow, kSpeedHigh));
}

// Turns o about z so that its +x axis points at the target.
void face(engine::Object& o, const engine::Object& aim) {
  const engine::Vec2 to = (aim.position() - o.position()).xy();
  o.setRotation(std::atan2(to.y, to.x) * kRadToDeg);
}
}  // namespace

void BotMovePivot::start() {
  speedRot = kStartSpeed;
  timer = kStartTimer;
}

void BotMovePivot::update() {
  engine::World& w = world();
  engine::Object& self = object();
  if (engine::Object* fighter = parents.get())
    self.setPosition(fighter->position());
  else
    w.destroy(self.ref());
  if (timer == kPivotHoldFacing) {
    side = 1 - side;
    speedRot = drawSpeed(w);
  }
  const float dt = w.deltaTime();
  timer -= dt;
  engine::Object* aim = target.get();
  if (!aim) return;
  if (timer > 0) face(self, *aim);
  if (timer < 0) self.setRotation(self.rotation() + (side == 0 ? 1.0f : -1.0f) * speedRot * dt);
  // Each spin draws its own speed: a slow one (under about 70 degrees a
  // second) sweeps less than half a turn before facing again, so kept for as
  // long as the target stays in reach it pressed the fighter at the target
  // with the weapon trailing behind, never swinging (two such fighters
  // clinched in a corner for minutes).
  if (timer < -(kSpinBase - kSpinPerSpeed * speedRot)) {
    timer = kFaceAgain;
    speedRot = drawSpeed(w);
  }
}

void BotMovePivot::SetParent(engine::ObjectRef pr) {
  parents = pr;
  pr->require<BOT>().pivotMove = pivot;
}

void BotMovePivot::SetMove(float t) {
  timer = t;
}

void BotMovePivot::describe(engine::TypeBuilder<BotMovePivot>& b) {
  using P = BotMovePivot;
  b.field("target", &P::target).field("parents", &P::parents).field("pivot", &P::pivot);
  b.field("speedRot", &P::speedRot).field("side", &P::side).field("timer", &P::timer);
  b.op("SetParent", &P::SetParent).op("SetMove", &P::SetMove);
}

}  // namespace game
