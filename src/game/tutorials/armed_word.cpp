/*
 * Switches two child texts by whether the hero's Controll has a weapon, on enabling and again at
 * each late update.
 */
#include "game/tutorials/armed_word.h"

#include <utility>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "game/fight/controll.h"

namespace game {

void ArmedWord::fit() {
  const engine::Object* body = hero.get();
  // With no hero object the word reads as unarmed.
  const bool holds = body && body->require<Controll>().weapon.get();
  for (auto [name, shown] : {std::pair{"t_armed", holds}, std::pair{"t_unarmed", !holds}})
    if (engine::Object* text = object().child(name); text && text->activeSelf() != shown)
      text->setActive(shown);
}

void ArmedWord::describe(engine::TypeBuilder<ArmedWord>& b) {
  b.field("hero", &ArmedWord::hero);
}

}  // namespace game
