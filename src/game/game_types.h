#pragma once

namespace game {

// Registers every component type of the game with the engine (idempotent).
void registerGameTypes();

}  // namespace game
