#pragma once
// The simplest way a new player fights the first story level, one frame at a
// time: fly to the place the lesson's arrow marks, press on past the
// opponent's word, pick up the weapon lying at hand, run at the opponent,
// then go round in circles so the weapon swings. What it wants is handed to
// the test, which presses keys or moves a gamepad's stick for it.
#include "engine/core/math.h"
#include "engine/core/world.h"

namespace support {

struct PilotWish {
  engine::Vec2 direction;  // where to steer, 0 or of length 1 (up positive)
  bool pressOn = false;    // the lesson waits for a press to go on
};

PilotWish newcomerWish(engine::World& world, int frame);

}  // namespace support
