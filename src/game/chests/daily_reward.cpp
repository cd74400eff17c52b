/*
 * Pays the daily bundle or removes the panel, depending on the day stored under kDailyRew5.
 */
#include "game/chests/daily_reward.h"

#include "engine/core/world.h"
#include "game/profile/calendar_days.h"
#include "game/profile/keys.h"
#include "game/rewards/get_resources.h"

namespace game {

void dailyReward::start() {
  engine::World& w = world();
  object().setPosition({0, 0, 0});
  // Read once, so the day tested and the day marked agree even across midnight.
  const engine::LocalTime today = w.clock().now();
  if (!isNewDay(w.store(), keys::kDailyRew5, today)) {
    w.destroy(object().ref());
    return;
  }
  object().require<GetResources>().DailyReward();
  markDay(w.store(), keys::kDailyRew5, today);
}

}  // namespace game
