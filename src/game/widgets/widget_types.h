#pragma once

namespace game {

// Registers the widgets fights and menus share: ButtonClickEffect,
// textOnlineUnlocked, InstantiatePrefab, ButtonZfix, OnTextLayer and
// ExitButtonShow (idempotent).
void registerWidgetTypes();

}  // namespace game
