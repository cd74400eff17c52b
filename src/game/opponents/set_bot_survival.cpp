#include "game/opponents/set_bot_survival.h"

#include <algorithm>
#include <array>

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "game/fight/controll.h"
#include "game/fight/main_config.h"
#include "game/fight/stats.h"
#include "game/opponents/bot_outfit.h"

namespace game {
namespace {
struct SurvivalRow {
  StrengthRow strength;
  float hpChange;  // the first bots are weaker than their template
};
// Rows 0..9 by kill count; 10 and more share one row built from it.
constexpr std::array<SurvivalRow, 10> kRows{{
    {{{3, kFixed}, {1, kFixed}, {0, kFixed}}, -60},
    {{{4, kFixed}, {1, 3}, {0, kFixed}}, -50},
    {{{4, kFixed}, {1, 5}, {0, 1}}, -40},
    {{{4, kFixed}, {0, 6}, {0, 2}}, -30},
    {{{5, kFixed}, {0, 14}, {0, 2}}, -15},
    {{{6, kFixed}, {0, 14}, {0, 3}}, 0},
    {{{8, kFixed}, {0, 14}, {0, 4}}, 0},
    {{{8, kFixed}, {0, 18}, {0, 4}}, 0},
    {{{8, kFixed}, {5, 18}, {2, 6}}, 0},
    {{{8, 10}, {5, 21}, {3, kLastIndex}}, 0},
}};
constexpr int kStrongRow = 10;  // weapon bonus from here
constexpr int kFighterBonusFrom = 11;
constexpr int kBestWeaponFrom = 17;  // the strong row's weapons start at min(kills, this)
constexpr float kDamageTop = 1.7f;   // damage bonus up to this × kills
constexpr int kFireFrom = 6;         // fire bonus (kills + 6)..(kills + 27)
constexpr int kFireTo = 27;
constexpr float kStunResistFromCap = -0.78f;
}  // namespace

// A negative kill count is in no row: the bot keeps its scene values.
void SetBotSurvival::awake() {
  BotOutfit bot(*this);
  engine::Random& random = bot.random();
  winCoef = requireMainConfig(world()).deathNum;
  const int w = winCoef;
  if (w >= kStrongRow) {
    const int firstWeapon = std::min(w, kBestWeaponFrom);
    if (WeaponMain* weapon =
            bot.apply({{9, 10}, {firstWeapon, kLastIndex}, {4, kLastIndex}}, noweapon))
      addArenaWeaponBonus(random, *weapon, w, kDamageTop, w + kFireFrom, w + kFireTo);
  } else if (w >= 0) {
    const SurvivalRow& row = kRows[static_cast<size_t>(w)];
    bot.apply(row.strength, noweapon);
    if (row.hpChange != 0) {
      Stats& stats = bot.stats();
      stats.hp += row.hpChange;
      stats.maxHp = stats.hp;
    }
  }
  if (w >= kFighterBonusFrom) {
    const float stunFrom = std::max(-(static_cast<float>(w) / 20 + 0.1f), kStunResistFromCap);
    addArenaFighterBonus(random, bot.stats(), w, stunFrom, w, 2 * w - 1);
  }
  bot.control().startFight = true;
}

void SetBotSurvival::describe(engine::TypeBuilder<SetBotSurvival>& b) {
  b.field("winCoef", &SetBotSurvival::winCoef).field("noweapon", &SetBotSurvival::noweapon);
}

}  // namespace game
