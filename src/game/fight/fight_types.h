#pragma once
// Registers the fight's components: the match controller, its panels and
// countdown, the fighters, the weapons and the presentation (camera, numbers,
// bars, dialogs, arrows, markers, small movers) (idempotent).
namespace game {

void registerFightTypes();

}  // namespace game
