#pragma once
// Registers the fight's presentation components: camera, numbers, bars,
// caption, dialogs, arrows, markers and small movers (idempotent).
namespace game {
void registerPresentationTypes();
}  // namespace game
