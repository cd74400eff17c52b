#include "game/host/host_types.h"

#include "engine/core/type_registry.h"
#include "game/host/ads_go.h"
#include "game/host/check_reward_stat.h"
#include "game/host/ombrel_manager.h"
#include "game/host/reward_callback.h"
#include "game/host/reward_revive.h"
#include "game/host/show_message.h"

namespace game {

// One line per type, in registration order; each type describes its fields
// and operations in its own .cpp.
void registerHostTypes() {
  engine::TypeRegistry& t = engine::types();
  t.add<OmbrelManager>("OmbrelManager", &OmbrelManager::describe);
  t.add<RewardCallback>("RewardCallback", &RewardCallback::describe);
  t.add<rewardRevive>("rewardRevive", &rewardRevive::describe);
  t.add<CheckRewardStat>("CheckRewardStat");
  t.add<ads_go>("ads_go", &ads_go::describe);
  t.add<ShowMessage>("ShowMessage", &ShowMessage::describe);
}

}  // namespace game
