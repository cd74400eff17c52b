#pragma once

namespace game {

// Registers the menu's small helpers: unlockOnline, rateIt,
// translateLanguages and CheckInternet (idempotent).
void registerMenuHelperTypes();

}  // namespace game
