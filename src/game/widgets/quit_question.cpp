/*
 * Acts on touches of this object's direct children by their names; a button of the same name
 * elsewhere is ignored.
 */
#include "game/widgets/quit_question.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"

namespace game {

void QuitQuestion::update() {
  engine::World& w = world();
  engine::Object* hit = engine::touchedObject(w);
  if (!hit || hit->parentObject() != &object()) return;
  if (hit->name() == "b_quitGame") engine::Platform::of(w).requestQuit();
  if (hit->name() == "b_stayInGame") w.destroy(object().ref());
}

}  // namespace game
