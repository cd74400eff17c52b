#include "game/widgets/widget_types.h"

#include "engine/core/type_registry.h"
#include "game/widgets/button_click_effect.h"
#include "game/widgets/instantiate_prefab.h"
#include "game/widgets/text_online_unlocked.h"

namespace game {

void registerWidgetTypes() {
  engine::types().add<ButtonClickEffect>("ButtonClickEffect", [](auto& b) {
    b.field("start_x", &ButtonClickEffect::start_x)
        .field("speed", &ButtonClickEffect::speed)
        .field("step", &ButtonClickEffect::step);
  });
  engine::types().add<textOnlineUnlocked>(
      "textOnlineUnlocked", [](auto& b) { b.field("timer", &textOnlineUnlocked::timer); });
  engine::types().add<InstantiatePrefab>("InstantiatePrefab", [](auto& b) {
    b.field("prefabs", &InstantiatePrefab::prefabs)
        .field("obj", &InstantiatePrefab::obj)
        .op("DoScript", &InstantiatePrefab::DoScript);
  });
}

}  // namespace game
