/*
 * Registers the four fighter components together with their descriptions, written here as lambdas
 * instead of being taken from each type's describe function. A lambda receives the builder for its
 * type and lists the objects looked up by name, the data fields and the operations callable by
 * name. The strings are what data and callers use, so they must stay the same even if a C++ member
 * is renamed.
 */
#include "game/fight/fighter_types.h"

#include "engine/core/type_registry.h"
#include "game/fight/body_point_fix.h"
#include "game/fight/controll.h"
#include "game/fight/skin_collector.h"
#include "game/fight/stats.h"

namespace game {

void registerFighterTypes() {
  using engine::TypeBuilder;
  engine::TypeRegistry& t = engine::types();
  t.add<Stats>("Stats", [](TypeBuilder<Stats>& b) {
    b.looksUp({"effectRevive", "restoreHp", "reviveHero"});
    using S = Stats;
    b.field("maxHp", &S::maxHp).field("hp", &S::hp).field("stunResist", &S::stunResist);
    b.field("chanceRevive", &S::chanceRevive).field("regenHp", &S::regenHp);
    b.field("playerHero", &S::playerHero).field("curPlayer", &S::curPlayer);
    // The S:: prefix picks the field of Stats; hpBar alone would be the component class of that
    // name.
    b.field("hpBar", &S::hpBar).field("coefHp", &S::coefHp).field("timerRegen", &S::timerRegen);
    b.field("chanceRev", &S::chanceRev).field("sendMetr", &S::sendMetr);
    b.op("RestoreHp", &S::RestoreHp).op("Revive", &S::Revive).op("StartDeath", &S::StartDeath);
    // hpBar::start() sends "SetHpBar" by this string to bind a bar to its fighter. SetHpMax and
    // SetMaxHp are two separate operations, so neither name can stand in for the other.
    b.op("SetHpBar", &S::SetHpBar).op("SetHpMax", &S::SetHpMax).op("SetMaxHp", &S::SetMaxHp);
    b.op("DisarmCharacter", &S::DisarmCharacter);
  });
  t.add<Controll>("Controll", [](TypeBuilder<Controll>& b) {
    b.looksUp({"_SkinCollector"});
    using C = Controll;
    b.field("limitVelocity", &C::limitVelocity).field("speed", &C::speed);
    b.field("weapon", &C::weapon).field("stun", &C::stun).field("massLow", &C::massLow);
    // The field startFight and the operation StartFight differ only in the case of one letter;
    // MainConfig::StartFight() sets the field directly.
    b.field("bashEffect", &C::bashEffect).field("startFight", &C::startFight);
    b.field("bot", &C::bot).field("ButtonReleaseWeap", &C::ButtonReleaseWeap);
    b.op("SetSkin", &C::SetSkin).op("SetCharStats", &C::SetCharStats);
    b.op("StartFight", &C::StartFight).op("SetWeapon", &C::SetWeapon);
    b.op("ReleaseWeapon", &C::ReleaseWeapon);
  });
  t.add<SkinCollector>("SkinCollector", [](TypeBuilder<SkinCollector>& b) {
    using K = SkinCollector;
    b.field("skinPrice", &K::skinPrice).field("head", &K::head).field("body", &K::body);
    b.field("hand", &K::hand).field("leg", &K::leg).field("skinName", &K::skinName);
    b.field("hpBonus", &K::hpBonus);
  });
  t.add<bodyPointFix>("bodyPointFix",
                      [](TypeBuilder<bodyPointFix>& b) { b.field("pivot", &bodyPointFix::pivot); });
}

}  // namespace game
