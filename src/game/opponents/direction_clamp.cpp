/*
 * Shrinks without turning, in two passes: (2, 4) becomes (1, 2), then (0.5, 1).
 */
#include "game/opponents/direction_clamp.h"

namespace game {

engine::Vec2 clampDirection(engine::Vec2 v) {
  if (v.x > 1)
    v = v * (1 / v.x);
  else if (v.x < -1)
    v = v * (-1 / v.x);
  if (v.y > 1)
    v = v * (1 / v.y);
  else if (v.y < -1)
    v = v * (-1 / v.y);
  return v;
}

}  // namespace game
