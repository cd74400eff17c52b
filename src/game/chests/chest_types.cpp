/*
 * Enters the chest and reward components into the engine's shared type registry, each under a
 * string name and, where it has one, with its describe function.
 */
#include "game/chests/chest_types.h"

#include "engine/core/type_registry.h"
#include "game/chests/bonus_offer.h"
#include "game/chests/chest_anim_open.h"
#include "game/chests/daily_reward.h"
#include "game/chests/daily_reward_on_button.h"
#include "game/chests/reward_weapon_in_game.h"
#include "game/chests/scroll_chest.h"
#include "game/chests/weekly_reward.h"

namespace game {

// One line per type, in registration order; each type describes its fields
// and operations in its own .cpp.
void registerChestTypes() {
  engine::TypeRegistry& t = engine::types();
  // The string is separate from the C++ class name, so renaming the class alone leaves the
  // registered name as it was.
  t.add<ChestAnimOpen>("ChestAnimOpen", &ChestAnimOpen::describe);
  t.add<NewWeaponBonus>("NewWeaponBonus", &NewWeaponBonus::describe);
  t.add<NewWeaponBonusScroll>("NewWeaponBonusScroll", &NewWeaponBonusScroll::describe);
  t.add<ChestAnimScrollInGame>("ChestAnimScrollInGame", &ChestAnimScrollInGame::describe);
  t.add<rewardWeaponInGame>("rewardWeaponInGame", &rewardWeaponInGame::describe);
  t.add<weeklyReward>("weeklyReward", &weeklyReward::describe);
  // Added without a describe function, as this class declares no fields or operations of its own.
  t.add<dailyReward>("dailyReward");
  t.add<dailyRewardOnButton>("dailyRewardOnButton", &dailyRewardOnButton::describe);
}

}  // namespace game
