#include "game/chests/daily_reward.h"

#include "engine/core/world.h"
#include "game/profile/keys.h"
#include "game/rewards/get_resources.h"

namespace game {

void dailyReward::start() {
  engine::World& w = world();
  object().setPosition({0, 0, 0});
  const int today = w.clock().dayOfMonth();
  if (today == w.store().getInt(keys::kDailyRew5)) {
    w.destroy(object().ref());
    return;
  }
  object().require<GetResources>().DailyReward();
  w.store().setInt(keys::kDailyRew5, today);
}

}  // namespace game
