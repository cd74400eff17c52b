/*
 * Swings the object's x and y scale between the x scale read at start and a multiple of it, a
 * little further each frame.
 */
#include "game/widgets/button_zfix.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace game {

namespace {
constexpr float kDefaultScale = 1.2f;
constexpr float kDefaultSpeed = 0.3f;
}  // namespace

void ButtonZfix::start() {
  sc = startSc = object().localScale().x;
  if (scale == 0) scale = kDefaultScale;
  if (speed == 0) speed = kDefaultSpeed;
  // Shrinking first takes the scale just below startSc, which turns the step to growing.
  step = 1;
}

void ButtonZfix::update() {
  const float move = world().deltaTime() * speed;
  sc += step == 0 ? move : -move;
  // z stays 1 whatever it was: the pulse is flat.
  object().setLocalScale({sc, sc, 1});
  // The ends are tested after the move, so each turn overshoots by up to one frame's step.
  if (step == 1 && sc < startSc) step = 0;
  if (step == 0 && sc > startSc * scale) step = 1;
}

void ButtonZfix::describe(engine::TypeBuilder<ButtonZfix>& b) {
  b.field("scale", &ButtonZfix::scale)
      .field("speed", &ButtonZfix::speed)
      .field("sc", &ButtonZfix::sc)
      .field("startSc", &ButtonZfix::startSc)
      .field("step", &ButtonZfix::step);
}

}  // namespace game
