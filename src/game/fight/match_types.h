#pragma once

namespace game {

// Registers the match controller, its end-of-fight panel and the fight
// countdown (idempotent).
void registerMatchTypes();

}  // namespace game
