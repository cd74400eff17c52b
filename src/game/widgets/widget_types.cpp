#include "game/widgets/widget_types.h"

#include "engine/core/type_registry.h"
#include "game/widgets/button_click_effect.h"
#include "game/widgets/button_zfix.h"
#include "game/widgets/drag_scroll.h"
#include "game/widgets/esc_close.h"
#include "game/widgets/exit_button_show.h"
#include "game/widgets/instantiate_prefab.h"
#include "game/widgets/on_text_layer.h"
#include "game/widgets/quit_question.h"
#include "game/widgets/settings_window.h"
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
  engine::types().add<ButtonZfix>("ButtonZfix", [](auto& b) {
    b.field("scale", &ButtonZfix::scale)
        .field("speed", &ButtonZfix::speed)
        .field("sc", &ButtonZfix::sc)
        .field("startSc", &ButtonZfix::startSc)
        .field("step", &ButtonZfix::step);
  });
  engine::types().add<OnTextLayer>("OnTextLayer",
                                   [](auto& b) { b.field("Order", &OnTextLayer::Order); });
  engine::types().add<EscClose>("EscClose", [](auto& b) { b.field("button", &EscClose::button); });
  engine::types().add<SettingsWindow>(
      "SettingsWindow", [](auto& b) { b.field("trackWidth", &SettingsWindow::trackWidth); });
  engine::types().add<QuitQuestion>("QuitQuestion", [](auto&) {});
  engine::types().add<SettingsOpener>("SettingsOpener",
                                      [](auto& b) { b.field("window", &SettingsOpener::window); });
  engine::types().add<ExitButtonShow>("ExitButtonShow",
                                      [](auto& b) { b.field("timer", &ExitButtonShow::timer); });
  engine::types().add<DragScroll>("DragScroll", [](auto& b) {
    b.field("areaMin", &DragScroll::areaMin)
        .field("areaMax", &DragScroll::areaMax)
        .field("margin", &DragScroll::margin)
        .field("wheelStep", &DragScroll::wheelStep)
        .field("clipChildren", &DragScroll::clipChildren)
        .field("clipSelf", &DragScroll::clipSelf)
        .op("ScrollBy", &DragScroll::ScrollBy);
  });
}

}  // namespace game
