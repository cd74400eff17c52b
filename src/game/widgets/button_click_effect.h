#pragma once
// Press feedback: the button shrinks to 80 %, swells to 110 % and settles back
// at its size, uniformly from its x scale, then the component removes itself.
#include "engine/core/component.h"

namespace game {

class ButtonClickEffect : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<ButtonClickEffect>& b);

  float start_x = 1;   // the x scale at start, the size it settles at
  float speed = 1.5f;  // scale units per second
  int step = 0;        // 0 growing, 1 shrinking

  void start() override;
  void update() override;

 private:
  void setUniformScale(float s);
};

}  // namespace game
