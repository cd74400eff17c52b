/*
 * Enters the prize wheel and the achievement row in the type registry, pairing string names with
 * member pointers. The strings are unchecked by the compiler, so they must be kept in step with
 * the classes by hand.
 */
#include "game/rewards/progress_reward_types.h"

#include "engine/core/type_registry.h"
#include "game/rewards/button_achivements.h"
#include "game/rewards/spin.h"

namespace game {

void registerProgressRewardTypes() {
  // Both timers count up from -2.5 to 0, so a negative value means that phase is running. A
  // spinCircle reference set beforehand is replaced in start by the object found under that name.
  engine::types().add<Spin>("Spin", [](engine::TypeBuilder<Spin>& b) {
    b.field("timer", &Spin::timer)
        .field("timer2", &Spin::timer2)
        .field("EffectSpin", &Spin::EffectSpin)
        .field("spinCircle", &Spin::spinCircle)
        .op("DoSpin", &Spin::DoSpin)
        .op("SelectPrize", &Spin::SelectPrize)
        .looksUp({"spinCircle", "spinCostPlane", "redMarkerSpin", "blockBottons", "200.Craft"});
  });
  engine::types().add<buttonAchivements>("buttonAchivements",
                                         [](engine::TypeBuilder<buttonAchivements>& b) {
                                           b.field("pref", &buttonAchivements::pref)
                                               .field("locks", &buttonAchivements::locks)
                                               .field("buttn", &buttonAchivements::buttn)
                                               .field("img_reward", &buttonAchivements::img_reward)
                                               .op("GetAchiv", &buttonAchivements::GetAchiv)
                                               .looksUp({"redMarkerAchi"});
                                         });
}

}  // namespace game
