/*
 * Plays one press effect on its object: it shrinks at once, swells past its size, returns to it
 * and removes itself. From size 1 it goes from 0.8 to 1.1 in 0.2 s, then back in about 0.07 s.
 */
#include "game/widgets/button_click_effect.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace game {

namespace {
constexpr float kPressed = 0.8f;  // of the size, at the press
constexpr float kPeak = 1.1f;     // of the size, at the top of the swell
}  // namespace

void ButtonClickEffect::start() {
  engine::Object& o = object();
  // Read before the shrink, since both limits in update() are measured from it.
  start_x = o.localScale().x;
  o.setLocalScale(o.localScale() * kPressed);
  speed = 1.5f;
}

void ButtonClickEffect::update() {
  const float x = object().localScale().x;
  const float move = world().deltaTime() * speed;
  if (step == 0) {
    setUniformScale(x + move);
    if (x + move > start_x * kPeak) {
      setUniformScale(start_x * kPeak);
      step = 1;
    }
    return;
  }
  setUniformScale(x - move);
  if (x - move < start_x) {
    setUniformScale(start_x);
    // Removes this component alone; the object stays, at its starting x size on all three axes.
    world().destroy(*this);
  }
}

void ButtonClickEffect::setUniformScale(float s) {
  object().setLocalScale({s, s, s});
}

void ButtonClickEffect::describe(engine::TypeBuilder<ButtonClickEffect>& b) {
  b.field("start_x", &ButtonClickEffect::start_x)
      .field("speed", &ButtonClickEffect::speed)
      .field("step", &ButtonClickEffect::step);
}

}  // namespace game
