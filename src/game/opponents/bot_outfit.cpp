/*
 * Resolves a strength row into concrete numbers, dresses the bot with them and hands its new
 * weapon back for the caller to strengthen. apply draws difficulty, weapon and skin in that order
 * from the world's generator, so adding or reordering a draw shifts the ones after it. The bonus
 * functions add to the values already there, so a second call on the same bot would stack.
 * BotOutfit keeps just a reference to its component and must not outlive it.
 */
#include "game/opponents/bot_outfit.h"

#include "engine/core/world.h"
#include "game/fight/controll.h"
#include "game/fight/skin_collector.h"
#include "game/fight/stats.h"
#include "game/fight/weapon_main.h"
#include "game/opponents/bot_brain.h"
#include "game/profile/weapon_collector.h"

namespace game {
namespace {
// Lies below the stunFrom that the arenas pass, such as -0.1, so the draw's bounds run downwards
// and stunResist falls.
constexpr float kStunResistTo = -0.8f;
constexpr int kFireOdds = 4;  // one weapon in this many burns
constexpr int kHardest = 10;  // the difficulty table's last row
}  // namespace

int intIn(engine::Random& random, int a, int b) {
  // The engine's integer range leaves out its upper end, hence b + 1; b must stay below INT_MAX,
  // so kLastIndex has to be resolved first.
  return random.range(a, b + 1);
}

BotOutfit::BotOutfit(engine::Component& self) : self_(self) {}

BOT& BotOutfit::brain() const {
  return self_.object().require<BOT>();
}

Controll& BotOutfit::control() const {
  return self_.object().require<Controll>();
}

Stats& BotOutfit::stats() const {
  engine::Object* root = self_.object().parentObject();
  if (!root) throw engine::MissingReference("the bot's main body has no root");
  return root->require<Stats>();
}

engine::Random& BotOutfit::random() const {
  return self_.world().random();
}

// The catalogue is only looked up when a draw runs to its end, so a missing
// one stops the outfitting where it is first needed.
template <class LastIndex>
int BotOutfit::pick(Pick p, LastIndex lastIndex) const {
  if (p.to == kFixed) return p.from;
  // With 20 skins, {3, kLastIndex} draws 3..19.
  return intIn(random(), p.from, p.to == kLastIndex ? lastIndex() : p.to);
}

WeaponMain* BotOutfit::apply(const StrengthRow& row, bool noweapon) {
  brain().Difficult = pick(row.difficult, [] { return kHardest; });
  // Drawn even when noweapon discards it, so the skin draw keeps its place in the random sequence.
  const int weapon = pick(row.weapon, [this] { return weaponCount() - 1; });
  control().SetSkin(pick(row.skin, [this] { return skinCount() - 1; }));
  if (noweapon) return nullptr;
  return &createWeapon(weapon);
}

int BotOutfit::weaponCount() const {
  const auto& weapons = self_.world().find("_WeaponCollector")->require<WeaponCollector>();
  return static_cast<int>(weapons.Weapons.size());
}

int BotOutfit::skinCount() const {
  const auto& skins = self_.world().find("_SkinCollector")->require<SkinCollector>();
  return static_cast<int>(skins.head.size());
}

// A copy of the template lies at the main body, where the ordinary pick-up
// on contact puts it in the bot's hand.
WeaponMain& BotOutfit::createWeapon(int number) const {
  engine::World& w = self_.world();
  const auto& weapons = w.find("_WeaponCollector")->require<WeaponCollector>();
  const engine::ObjectRef source = weaponTemplate(weapons, number);
  const float rotation = source->rotation();
  const engine::ObjectRef copy = w.instantiate(source, self_.object().position(), rotation);
  // Bonuses land on this copy's component, so the template keeps its values for later bots.
  return copy->require<WeaponMain>();
}

void addArenaWeaponBonus(engine::Random& random, WeaponMain& weapon, int w, float damageTop,
                         int fireFrom, int fireTo) {
  // With w = 10 and damageTop 1.5 this adds 2 to 15.
  weapon.damage += random.range(static_cast<float>(w - 8), damageTop * static_cast<float>(w));
  weapon.chanceDisarm += static_cast<float>(intIn(random, 2, w + 2));
  weapon.chanceCrit += static_cast<float>(intIn(random, 2, w + 3));
  weapon.critDamage += random.range(0.1f, 1.1f);
  weapon.stunCoeficient += random.range(0.1f, 1.3f);
  weapon.lifeSteal += static_cast<float>(intIn(random, 1, w + 3));
  if (intIn(random, 0, kFireOdds - 1) == 0)
    weapon.fireDamage += static_cast<float>(intIn(random, fireFrom, fireTo));
}

void addArenaFighterBonus(engine::Random& random, Stats& stats, int w, float stunFrom,
                          int regenFrom, int regenTo) {
  // w = 11 adds 51 to 120; the bounds would cross for w below 7.
  stats.hp += static_cast<float>(intIn(random, w + 40, w * w - 1));
  stats.maxHp = stats.hp;
  stats.stunResist += random.range(stunFrom, kStunResistTo);
  stats.chanceRevive += static_cast<float>(intIn(random, 1, 6));
  stats.regenHp += static_cast<float>(intIn(random, regenFrom, regenTo));
}

}  // namespace game
