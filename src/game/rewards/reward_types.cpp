#include "game/rewards/reward_types.h"

#include "engine/core/type_registry.h"
#include "game/rewards/button_achivements.h"
#include "game/rewards/free_spin_countdown.h"
#include "game/rewards/get_resources.h"
#include "game/rewards/spin.h"

namespace game {

// One line per type, in registration order; each type describes its fields
// and operations in its own .cpp.
void registerRewardTypes() {
  engine::TypeRegistry& t = engine::types();
  t.add<GetResources>("GetResources", &GetResources::describe);
  t.add<Spin>("Spin", &Spin::describe);
  t.add<buttonAchivements>("buttonAchivements", &buttonAchivements::describe);
  t.add<FreeSpinCountdown>("FreeSpinCountdown", &FreeSpinCountdown::describe);
}

}  // namespace game
