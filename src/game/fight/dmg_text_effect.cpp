/*
 * Plays a number's pop and fade through its object's scale and its label's alpha. begin() measures
 * the full size and shrinks the object; update() then grows it while step is 0, shrinks it back
 * afterwards and fades it once it has settled. replay() only resets the state and leaves begin()
 * to the next update.
 */
#include "game/fight/dmg_text_effect.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/render/text_label.h"
#include "game/fight/number_pool.h"

namespace game {
namespace {
constexpr float kStartFraction = 0.8f;
constexpr float kPeakFraction = 1.1f;
constexpr float kGoneAlpha = 0.1f;
}  // namespace

void dmgTextEffect::start() {
  begin();
}

void dmgTextEffect::replay(const dmgTextEffect& fresh) {
  timer = fresh.timer;
  step = fresh.step;
  timer2 = fresh.timer2;
  pending_ = true;
}

void dmgTextEffect::begin() {
  pending_ = false;
  engine::Object& o = object();
  engine::Vec3 s = o.localScale();
  start_x = s.x;
  o.setLocalScale(s * kStartFraction);
  speed = 1.5f;
}

void dmgTextEffect::update() {
  if (pending_) begin();
  engine::Object& o = object();
  float dt = world().deltaTime();
  float s = o.localScale().x;
  if (step == 0) {
    // speed is in scale units a second, not a share of the size: from 0.8 to 1.1 of start_x takes
    // 0.2 s at start_x 1 and 0.4 s at 2.
    s += speed * dt;
    if (s > kPeakFraction * start_x) {
      s = kPeakFraction * start_x;
      step = 1;
    }
    o.setLocalScale({s, s, s});
    return;
  }
  s -= speed * dt;
  if (s < start_x) {
    s = start_x;
    // Runs on every settled frame, because the step above dips below start_x again; timer2 falling
    // from 1 to 0.1 takes about 0.9 s.
    timer2 -= dt;
    if (auto* label = o.get<engine::TextLabel>()) label->color.a = timer2;
    if (timer2 < kGoneAlpha) {
      if (const NumberPool* pool = o.get<NumberPool>(); pool && pool->copy)
        o.setActive(false);
      else
        world().destroy(o.ref());
    }
  }
  o.setLocalScale({s, s, s});
}

void dmgTextEffect::describe(engine::TypeBuilder<dmgTextEffect>& b) {
  using D = dmgTextEffect;
  b.field("timer", &D::timer).field("speed", &D::speed).field("start_x", &D::start_x);
  b.field("step", &D::step).field("timer2", &D::timer2);
}

}  // namespace game
