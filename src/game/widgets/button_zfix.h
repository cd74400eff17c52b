#pragma once
// A pulse that draws the eye to a button: the object swells from its size to
// `scale` times it and back, at `speed` scale units per second of game time,
// for as long as it lives.
#include "engine/core/component.h"

namespace game {

class ButtonZfix : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<ButtonZfix>& b);

  float scale = 0;    // peak factor; 0 means 1.2
  float speed = 0;    // scale units per second; 0 means 0.3
  float sc = 0;       // the current x and y scale
  float startSc = 0;  // the x scale at start, the bottom of the pulse
  int step = 0;       // 0 growing, 1 shrinking

  void start() override;
  void update() override;
};

}  // namespace game
