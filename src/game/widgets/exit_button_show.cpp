/*
 * Moves an object out of view and back by equal and opposite shifts, with a real-time countdown
 * between them.
 */
#include "game/widgets/exit_button_show.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace game {

namespace {
constexpr float kOutOfView = 999;  // world units along the object's right direction
}  // namespace

void ExitButtonShow::start() {
  shift(kOutOfView);
}

void ExitButtonShow::update() {
  timer -= world().time().realDeltaTime;
  if (timer >= 0) return;
  // The shift is relative, so the object returns to its place as long as its right direction has
  // not turned meanwhile.
  shift(-kOutOfView);
  world().destroy(*this);
}

void ExitButtonShow::shift(float distance) {
  engine::Object& o = object();
  o.setPosition(o.position() + engine::Vec3(o.right() * distance));
}

void ExitButtonShow::describe(engine::TypeBuilder<ExitButtonShow>& b) {
  b.field("timer", &ExitButtonShow::timer);
}

}  // namespace game
