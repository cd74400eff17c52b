/*
 * Binds the catalogue's lists to their data names; a new list needs its own field call here as
 * well.
 */
#include "game/fight/skin_collector.h"

#include "engine/core/type_registry.h"

namespace game {

void SkinCollector::describe(engine::TypeBuilder<SkinCollector>& b) {
  using K = SkinCollector;
  b.field("skinPrice", &K::skinPrice).field("head", &K::head).field("body", &K::body);
  b.field("hand", &K::hand).field("leg", &K::leg).field("skinName", &K::skinName);
  b.field("hpBonus", &K::hpBonus);
}

}  // namespace game
