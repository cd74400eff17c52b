#include "game/rewards/progress_reward_types.h"

#include "engine/core/type_registry.h"
#include "game/rewards/button_achivements.h"
#include "game/rewards/spin.h"

namespace game {

// One line per type, in registration order; each type describes its fields
// and operations in its own .cpp.
void registerProgressRewardTypes() {
  engine::types().add<Spin>("Spin", &Spin::describe);
  engine::types().add<buttonAchivements>("buttonAchivements", &buttonAchivements::describe);
}

}  // namespace game
