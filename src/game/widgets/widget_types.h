#pragma once

namespace game {

// Registers the widgets fights and menus share: ButtonClickEffect,
// textOnlineUnlocked and InstantiatePrefab (idempotent).
void registerWidgetTypes();

}  // namespace game
