#include "game/tutorials/hint_after_right_clears.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace game {

void tutorialOne::update() {
  // A fighter that fell before the hint went lies nowhere, so not past posX.
  for (const engine::ObjectRef& item : items)
    if (const engine::Object* o = item.get(); o && o->position().x > posX) return;
  engine::World& w = world();
  if (engine::Object* next = nextObject.get()) next->setActive(true);
  if (destObject.get()) w.destroy(destObject);
  w.destroy(object().ref());
  setEnabled(false);
}

void tutorialOne::describe(engine::TypeBuilder<tutorialOne>& b) {
  b.field("nextObject", &tutorialOne::nextObject).field("destObject", &tutorialOne::destObject);
  b.field("items", &tutorialOne::items).field("posX", &tutorialOne::posX);
}

}  // namespace game
