/*
 * Turns the stored story level into a bot's strength as the bot awakes. Difficulty, weapon and
 * skin come from one fixed row through BotOutfit, whatever the level. The level less 16 becomes
 * winCoef, which scales the random bonuses then added to the weapon, if one was created, and to
 * the fighter's Stats.
 */
#include "game/opponents/set_bot_story_mode.h"

#include <algorithm>

#include "engine/core/math.h"
#include "engine/core/parse.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "game/fight/controll.h"
#include "game/fight/stats.h"
#include "game/fight/weapon_main.h"
#include "game/opponents/bot_outfit.h"
#include "game/profile/keys.h"

namespace game {
namespace {
constexpr int kLevelBase = 16;  // levels up to this give no bonus
// Both ends of a pick are included, so weapons below 14 and skin 0 are never drawn.
constexpr StrengthRow kRow{{9, 10}, {14, kLastIndex}, {1, kLastIndex}};
constexpr int kFireOdds = 4;  // one weapon in this many burns
constexpr float kFireFrom = 2;

// Bounds that grow with the level, each with its cap.
constexpr float kDisarmCap = 30;
constexpr float kCritCap = 70;
constexpr float kCritDamagePer = 20.1f;  // levels per unit of critical damage
constexpr float kStunPer = 30.1f;        // levels per unit of stun
constexpr float kMultiplierCap = 1.5f;
constexpr float kStunResistFromCap = -0.78f;
constexpr float kStunResistToCap = -0.8f;

void addWeaponBonus(engine::Random& random, WeaponMain& weapon, int w) {
  const float f = static_cast<float>(w);
  weapon.damage += random.range(0.3f * f, 1.1f * f);
  weapon.chanceDisarm += random.range(1.0f, std::min(f, kDisarmCap));
  weapon.chanceCrit += random.range(1.0f, std::min(f, kCritCap));
  weapon.critDamage += random.range(0.1f, std::min(f / kCritDamagePer, kMultiplierCap));
  weapon.stunCoeficient += random.range(0.1f, std::min(f / kStunPer, kMultiplierCap));
  // Integer division drops the fraction: w = 25 gives an upper bound of 8.
  weapon.lifeSteal += random.range(1.0f, static_cast<float>(w / 3));
  if (intIn(random, 0, kFireOdds - 1) == 0) weapon.fireDamage += random.range(kFireFrom, f);
}

void addFighterBonus(engine::Random& random, Stats& stats, int w) {
  const float f = static_cast<float>(w);
  stats.hp += random.range(4 * f, 6 * f) + 10;
  stats.maxHp = stats.hp;
  // For w from 0 up both bounds are negative, so max limits their size: w = 5 draws between about
  // -0.27 and -0.4, while w = 24 meets both caps, -0.78 and -0.8.
  const float resistFrom = std::max(-(f / 30 + 0.1f), kStunResistFromCap);
  const float resistTo = std::max(-(f + 3) / 20, kStunResistToCap);
  stats.stunResist += random.range(resistFrom, resistTo);
  stats.chanceRevive += static_cast<float>(intIn(random, 1, 6));
  stats.regenHp += random.range(f * 0.7f * 0.2f, f * 0.7f);
}
}  // namespace

void SetBotStoryMode::awake() {
  engine::World& w = world();
  BotOutfit bot(*this);
  // Widened before the subtraction, so a stored number near the lowest int cannot overflow.
  winCoef = engine::clampedInt(
      static_cast<long long>(engine::parseInt(w.store().getString(keys::kStoryLevel))) -
      kLevelBase);
  if (WeaponMain* weapon = bot.apply(kRow, noweapon))
    addWeaponBonus(bot.random(), *weapon, winCoef);
  addFighterBonus(bot.random(), bot.stats(), winCoef);
  // Until this is set, BOT::chaseStalled reports no stall.
  bot.control().startFight = true;
}

void SetBotStoryMode::describe(engine::TypeBuilder<SetBotStoryMode>& b) {
  b.field("winCoef", &SetBotStoryMode::winCoef).field("noweapon", &SetBotStoryMode::noweapon);
}

}  // namespace game
