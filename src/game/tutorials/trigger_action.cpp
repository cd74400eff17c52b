/*
 * Passes from one hint to the next when a collider tagged "Hero" enters the area. Until then the
 * object copies the position of the one it follows, if set.
 */
#include "game/tutorials/trigger_action.h"

#include "engine/core/collision.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace game {

void triggerAction::start() {
  if (falseActive) object().setActive(false);
}

void triggerAction::update() {
  if (engine::Object* followed = positionObject.get()) object().setPosition(followed->position());
}

void triggerAction::onTriggerEnter(const engine::Collision& collision) {
  if (collision.otherTag != "Hero") return;
  engine::World& w = world();
  // The object is still used after this call, to hide it before the next hint appears.
  w.destroy(object().ref());
  object().setActive(false);
  if (engine::Object* next = nextObject.get()) next->setActive(true);
}

void triggerAction::describe(engine::TypeBuilder<triggerAction>& b) {
  b.field("nextObject", &triggerAction::nextObject);
  b.field("falseActive", &triggerAction::falseActive);
  b.field("positionObject", &triggerAction::positionObject);
}

}  // namespace game
