#pragma once
// The bots' steering directions: a vector squeezed so that neither component
// exceeds 1 in size while it keeps pointing the same way.
#include "engine/core/math.h"

namespace game {

// x first, then y: a component beyond ±1 scales both down until it is ±1.
engine::Vec2 clampDirection(engine::Vec2 v);

}  // namespace game
