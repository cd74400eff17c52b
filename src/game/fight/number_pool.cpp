/*
 * Clones the number template ahead of time and reuses the clones: an inactive clone counts as
 * free, so nothing has to be handed back. showNumber() is the way in and goes through show() when
 * the source has a pool. show() takes the first free clone, resets it from the template and only
 * then activates it.
 */
#include "game/fight/number_pool.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/render/text_label.h"
#include "game/fight/dmg_text_effect.h"

namespace game {

void NumberPool::awake() {
  // A clone carries a NumberPool too; without this return it would fill a pool of its own.
  if (copy) return;
  copies_.reserve(static_cast<size_t>(size));
  for (int i = 0; i < size; ++i) makeCopy();
}

engine::Object& NumberPool::makeCopy() {
  engine::World& w = world();
  engine::ObjectRef made;
  {
    // Built without waking, so the copy knows it is one before its pool wakes.
    engine::BuildScope scope(w);
    made = w.instantiate(object().ref(), object().position(), object().rotation());
  }
  made->require<NumberPool>().copy = true;
  made->setActive(false);
  // Extra copies made when the pool runs dry stay in it: 13 numbers at once leave a pool of 12 at
  // 13.
  copies_.push_back(made);
  return *made;
}

engine::Object& NumberPool::show(engine::Vec3 at, float rotation) {
  engine::Object* free = nullptr;
  for (const engine::ObjectRef& c : copies_)
    if (engine::Object* o = c.get(); o && !o->activeSelf()) {
      free = o;
      break;
    }
  engine::Object& number = free ? *free : makeCopy();
  const engine::Object& source = object();
  number.setPosition(at);
  number.setRotation(rotation);
  number.setLocalScale(source.localScale());
  if (auto* from = source.get<engine::TextLabel>()) {
    // The last use may have changed the text, as Stats::RestoreHp does.
    auto& label = number.require<engine::TextLabel>();
    label.text = from->text;
    label.color = from->color;
  }
  auto& effect = number.require<dmgTextEffect>();
  effect.replay(source.require<dmgTextEffect>());
  number.setActive(true);
  effect.setEnabled(true);
  return number;
}

engine::Object& showNumber(engine::Object& source, engine::Vec3 at, float rotation) {
  if (auto* pool = source.get<NumberPool>()) return pool->show(at, rotation);
  engine::Object& number = *source.world().instantiate(source.ref(), at, rotation);
  number.require<dmgTextEffect>().setEnabled(true);
  return number;
}

void NumberPool::describe(engine::TypeBuilder<NumberPool>& b) {
  b.field("size", &NumberPool::size).field("copy", &NumberPool::copy);
}

}  // namespace game
