#pragma once
// Spinning decorations: rotateZ turns steadily; rotatePingPongZ swings out and
// back, its turn rate following timer, which runs 0 -> maxTime (side 0,
// turning clockwise) and back to 0 (side 1, anticlockwise).
#include "engine/core/component.h"

namespace game {

class rotateZ : public engine::Component {
 public:
  void update() override;
};

class rotatePingPongZ : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<rotatePingPongZ>& b);

  float maxTime = 1;
  float speed = 1;
  float timer = 0;
  float timer2 = 0;
  int side = 0;

  void update() override;
};

}  // namespace game
