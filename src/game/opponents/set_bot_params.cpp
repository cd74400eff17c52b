#include "game/opponents/set_bot_params.h"

#include <algorithm>
#include <array>

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "game/opponents/bot_outfit.h"
#include "game/profile/keys.h"

namespace game {
namespace {
// Rows 0..9 by winCoef; 10 and more share one row built from winCoef.
constexpr std::array<StrengthRow, 10> kRows{{
    {{8, kFixed}, {1, kFixed}, {0, kFixed}},
    {{9, kFixed}, {1, 3}, {0, kFixed}},
    {{9, kFixed}, {1, 3}, {0, 1}},
    {{9, kFixed}, {1, 3}, {0, 2}},
    {{9, kFixed}, {0, 14}, {0, 2}},
    {{9, kFixed}, {0, 14}, {0, 3}},
    {{9, kFixed}, {0, 14}, {0, 4}},
    {{9, kFixed}, {0, 18}, {0, 4}},
    {{10, kFixed}, {5, 18}, {2, 6}},
    {{8, 10}, {5, 21}, {3, kLastIndex}},
}};
constexpr int kStrongRow = 10;  // weapon bonus from here
constexpr int kFighterBonusFrom = 11;
constexpr int kStrongest = 15;  // winCoef above this plays as this
// The five-fighter arenas with weapons mix the middle rows: each bot of
// winCoef 10..13 rolls its own row from 8 to 13.
constexpr int kMixFrom = 10;
constexpr int kMixTo = 13;
constexpr int kMixRowFrom = 8;
constexpr float kDamageTop = 1.5f;  // damage bonus up to this × winCoef
constexpr int kFireFrom = 6;
constexpr int kFireTo = 47;
constexpr float kStunFrom = -0.1f;
constexpr int kRegenFrom = 1;
constexpr int kRegenTo = 13;
}  // namespace

// A negative winCoef is in no row: the bot keeps its scene values.
void SetBotParams::awake() {
  engine::World& w = world();
  BotOutfit bot(*this);
  engine::Random& random = bot.random();
  winCoef = w.store().getInt(keys::kWinCoef);
  if (!noweapon && mode5 && winCoef >= kMixFrom && winCoef <= kMixTo)
    winCoef = intIn(random, kMixRowFrom, kMixTo);
  WeaponMain* weapon = nullptr;
  if (winCoef >= kStrongRow) {
    winCoef = std::min(winCoef, kStrongest);
    weapon = bot.apply({{9, 10}, {winCoef, kLastIndex}, {4, kLastIndex}}, noweapon);
  } else if (winCoef >= 0) {
    weapon = bot.apply(kRows[static_cast<size_t>(winCoef)], noweapon);
  }
  if (weapon && winCoef >= kStrongRow)
    addArenaWeaponBonus(random, *weapon, winCoef, kDamageTop, kFireFrom, kFireTo);
  if (winCoef >= kFighterBonusFrom)
    addArenaFighterBonus(random, bot.stats(), winCoef, kStunFrom, kRegenFrom, kRegenTo);
}

void SetBotParams::describe(engine::TypeBuilder<SetBotParams>& b) {
  b.field("winCoef", &SetBotParams::winCoef).field("mode5", &SetBotParams::mode5);
  b.field("noweapon", &SetBotParams::noweapon);
}

}  // namespace game
