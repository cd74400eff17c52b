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

void registerChestTypes() {
  using C = ChestAnimOpen;
  engine::types().add<C>("ChestAnimOpen", [](engine::TypeBuilder<C>& b) {
    b.field("ChestAnim", &C::ChestAnim)
        .field("GetResorces", &C::GetResorces)
        .field("GetWeapon", &C::GetWeapon)
        .field("timer", &C::timer)
        .field("chestType", &C::chestType)
        .field("chestAmount", &C::chestAmount)
        .field("step", &C::step)
        .op("SetAmount", &C::SetAmount)
        .op("NewWeapon", &C::NewWeapon)
        .op("NewWeaponBonus", &C::NewWeaponBonus)
        .op("AddWeaponItemHere", &C::AddWeaponItemHere)
        .looksUp({"_WeaponCollector"});
  });
  engine::types().add<NewWeaponBonus>("NewWeaponBonus", [](auto& b) {
    b.field("ChestOpen", &NewWeaponBonus::ChestOpen)
        .field("endLevelPref", &NewWeaponBonus::endLevelPref)
        .field("chestType", &NewWeaponBonus::chestType)
        .field("timer", &NewWeaponBonus::timer);
  });
  using S = NewWeaponBonusScroll;
  engine::types().add<S>("NewWeaponBonusScroll", [](auto& b) {
    b.field("ChestOpen", &S::ChestOpen)
        .field("endLevelPref", &S::endLevelPref)
        .field("timer", &S::timer)
        .field("ActiveOnStart", &S::ActiveOnStart)
        .looksUp({"_MainConfig"});
  });
  using A = ChestAnimScrollInGame;
  engine::types().add<A>("ChestAnimScrollInGame", [](auto& b) {
    b.field("ChestAnim", &A::ChestAnim)
        .field("GetWeapon", &A::GetWeapon)
        .field("timer", &A::timer)
        .field("step", &A::step);
  });
  using R = rewardWeaponInGame;
  engine::types().add<R>("rewardWeaponInGame", [](auto& b) {
    b.field("weapon_icon", &R::weapon_icon)
        .field("weaponNum", &R::weaponNum)
        .op("CreateWeapon", &R::CreateWeapon)
        .looksUp({"_MainConfig", "_WeaponCollector", "HERO", "weaponHere"});
  });
  using W = weeklyReward;
  engine::types().add<W>("weeklyReward", [](auto& b) {
    b.field("dailyReward", &W::dailyReward)
        .field("ChestOpen", &W::ChestOpen)
        .field("day", &W::day)
        .looksUp(
            {"d1", "d2", "d3", "d4", "d5", "d6", "d7", "d8", "d9", "d10", "d11", "daySelecter"});
  });
  engine::types().add<dailyReward>("dailyReward");
  using D = dailyRewardOnButton;
  engine::types().add<D>("dailyRewardOnButton", [](auto& b) {
    b.field("prefsName", &D::prefsName)
        .field("ChestOpen", &D::ChestOpen)
        .field("chestType", &D::chestType)
        .field("chestAmount", &D::chestAmount)
        .field("priceGems", &D::priceGems)
        .field("textPrice", &D::textPrice)
        .field("curDay", &D::curDay)
        .op("ButtonPress", &D::ButtonPress)
        .op("GetReward", &D::GetReward);
  });
}

}  // namespace game
