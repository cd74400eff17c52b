/*
 * Registers the weapon components with the engine's type registry under the names that data and
 * calls by name use. The descriptions passed here are what the registry receives, so a new field,
 * operation or scene lookup on one of these types has to be added to its lambda.
 */
#include "game/fight/weapon_types.h"

#include "engine/core/type_registry.h"
#include "game/fight/additional_stats.h"
#include "game/fight/fire_damage.h"
#include "game/fight/on_weapon.h"
#include "game/fight/weapon_main.h"
#include "game/fight/weapon_respawn.h"

namespace game {

void registerWeaponTypes() {
  using engine::TypeBuilder;
  engine::TypeRegistry& t = engine::types();
  t.add<WeaponMain>("WeaponMain", [](TypeBuilder<WeaponMain>& b) {
    b.looksUp({"dmgText", "flameEffect", "fireWeapon", "electicWeapon", "sunWeapon"});
    using W = WeaponMain;
    b.field("weaponName", &W::weaponName).field("damage", &W::damage);
    b.field("chanceDisarm", &W::chanceDisarm).field("chanceCrit", &W::chanceCrit);
    b.field("critDamage", &W::critDamage).field("stunCoeficient", &W::stunCoeficient);
    b.field("lifeSteal", &W::lifeSteal).field("backDamage", &W::backDamage);
    // This fireDamage is the weapon's number; the type registered under the same name below is the
    // burn component placed on a fighter.
    b.field("fireDamage", &W::fireDamage).field("player", &W::player);
    b.field("lastPlayer", &W::lastPlayer).field("hitEffect", &W::hitEffect);
    b.field("playerHero", &W::playerHero).field("freeWeapon", &W::freeWeapon);
    b.field("dmgText", &W::dmgText).field("timerDamage", &W::timerDamage);
    b.field("timerLastPlayer", &W::timerLastPlayer).field("timerHitEffect", &W::timerHitEffect);
    b.field("timerEffectApply", &W::timerEffectApply);
    // Only these three can be called by name through this description; DoDamage is left to direct
    // calls.
    b.op("SetPlayer", &W::SetPlayer).op("StartEffect", &W::StartEffect);
    b.op("StopEffect", &W::StopEffect);
  });
  // Registered without a description, so no fields or operations are listed for it here.
  t.add<OnWeapon>("OnWeapon");
  t.add<fireDamage>("fireDamage", [](TypeBuilder<fireDamage>& b) {
    b.field("timer", &fireDamage::timer).field("dmg", &fireDamage::dmg);
  });
  t.add<weaponRespawn>("weaponRespawn", [](TypeBuilder<weaponRespawn>& b) {
    b.looksUp({"_WeaponCollector"});
    b.field("weaponCollector", &weaponRespawn::weaponCollector)
        .field("weapon", &weaponRespawn::weapon);
  });
  t.add<AdditionalStats>("AdditionalStats", [](TypeBuilder<AdditionalStats>& b) {
    b.field("weapon", &AdditionalStats::weapon).field("timer", &AdditionalStats::timer);
  });
}

}  // namespace game
