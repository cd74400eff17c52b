/*
 * Hit-tests the point where this frame's touch began, so a finger held down gives no second hit.
 */
#include "game/menus/menu_touch.h"

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace game {

engine::Object* touchedObject(engine::World& w) {
  auto* input = w.module<engine::Input>();
  if (!input || !input->touchBegan()) return nullptr;
  return input->hitTest(input->touchBeganPosition()).get();
}

}  // namespace game
