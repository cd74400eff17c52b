/*
 * Enters the widget component types in the engine's type registry, each under a string name equal
 * to its class name. All but one also hand over their describe function, which declares the fields
 * and operations reachable by name.
 */
#include "game/widgets/widget_types.h"

#include "engine/core/type_registry.h"
#include "game/widgets/button_click_effect.h"
#include "game/widgets/button_zfix.h"
#include "game/widgets/drag_scroll.h"
#include "game/widgets/esc_close.h"
#include "game/widgets/exit_button_show.h"
#include "game/widgets/instantiate_prefab.h"
#include "game/widgets/on_text_layer.h"
#include "game/widgets/price_need.h"
#include "game/widgets/quit_question.h"
#include "game/widgets/reward_card.h"
#include "game/widgets/settings_window.h"
#include "game/widgets/text_online_unlocked.h"
#include "game/widgets/view_edge.h"

namespace game {

void registerWidgetTypes() {
  // Held by reference so that the entries land in the engine's own registry; a copy would be lost
  // on return.
  engine::TypeRegistry& t = engine::types();
  t.add<ButtonClickEffect>("ButtonClickEffect", &ButtonClickEffect::describe);
  t.add<textOnlineUnlocked>("textOnlineUnlocked", &textOnlineUnlocked::describe);
  t.add<InstantiatePrefab>("InstantiatePrefab", &InstantiatePrefab::describe);
  t.add<ButtonZfix>("ButtonZfix", &ButtonZfix::describe);
  t.add<OnTextLayer>("OnTextLayer", &OnTextLayer::describe);
  t.add<ViewEdge>("ViewEdge", &ViewEdge::describe);
  t.add<EscClose>("EscClose", &EscClose::describe);
  t.add<SettingsWindow>("SettingsWindow", &SettingsWindow::describe);
  // Added by name alone: with no describe function passed, this call declares no fields for it.
  t.add<QuitQuestion>("QuitQuestion");
  t.add<SettingsOpener>("SettingsOpener", &SettingsOpener::describe);
  t.add<ExitButtonShow>("ExitButtonShow", &ExitButtonShow::describe);
  t.add<DragScroll>("DragScroll", &DragScroll::describe);
  t.add<RewardCard>("RewardCard", &RewardCard::describe);
  t.add<PriceNeed>("PriceNeed", &PriceNeed::describe);
}

}  // namespace game
