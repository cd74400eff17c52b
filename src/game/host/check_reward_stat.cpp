#include "game/host/check_reward_stat.h"

#include "engine/core/world.h"
#include "game/host/ads_go.h"

namespace game {

void CheckRewardStat::awake() {
  object().setLocalPosition({0, 9999, 0});
}

void CheckRewardStat::update() {
  // Without "ADS" the element simply stays out of view.
  engine::Object* ads = world().tryFind("ADS").get();
  if (!ads) return;
  if (const ads_go* placeholder = ads->get<ads_go>(); placeholder && placeholder->rewardReady)
    object().setLocalPosition({0, 0, 0});
}

}  // namespace game
