/*
 * Fetches weapon templates by their position in the catalogue and registers its two lists under
 * the names that data refers to.
 */
#include "game/profile/weapon_collector.h"

#include "engine/core/parse.h"
#include "engine/core/type_registry.h"

namespace game {

engine::ObjectRef weaponTemplate(const WeaponCollector& collector, int number) {
  return engine::element(collector.Weapons, number);
}

void WeaponCollector::describe(engine::TypeBuilder<WeaponCollector>& b) {
  b.field("Weapons", &WeaponCollector::Weapons).field("weaponPrice", &WeaponCollector::weaponPrice);
}

}  // namespace game
