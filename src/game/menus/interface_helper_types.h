#pragma once

namespace game {

// Registers the small interface helpers: ButtonClickEffect, textOnlineUnlocked
// and InstantiatePrefab (idempotent).
void registerInterfaceHelperTypes();

}  // namespace game
