/*
 * Spawns the equipped weapon from its template at this object's place, then destroys this
 * component. The item record gives the template number, and the copy gets AdditionalStats.
 */
#include "game/fight/weapon_respawn.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "game/fight/additional_stats.h"
#include "game/profile/keys.h"
#include "game/profile/weapon_collector.h"
#include "game/profile/weapon_record.h"

namespace game {

void weaponRespawn::start() {
  engine::World& w = world();
  weaponCollector = w.find("_WeaponCollector");
  // Two lookups: the value stored under kWeapon is itself the key of the item record.
  weapon = w.store().getString(w.store().getString(keys::kWeapon));
  const WeaponRecord record(weapon);
  engine::ObjectRef source =
      weaponTemplate(weaponCollector->require<WeaponCollector>(), record.weaponNumber());
  engine::ObjectRef copy = w.instantiate(source, object().position(), object().rotation());
  copy->add<AdditionalStats>();
  w.destroy(*this);
}

void weaponRespawn::describe(engine::TypeBuilder<weaponRespawn>& b) {
  b.looksUp({"_WeaponCollector"});
  b.field("weaponCollector", &weaponRespawn::weaponCollector)
      .field("weapon", &weaponRespawn::weapon);
}

}  // namespace game
