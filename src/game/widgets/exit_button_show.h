#pragma once
// A button that shows up late: at start it moves 999 units along its right
// direction, out of view, and `timer` seconds of real time later (so even
// while the game is paused) it moves back and the component goes.
#include "engine/core/component.h"

namespace game {

class ExitButtonShow : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<ExitButtonShow>& b);

  float timer = 0;  // seconds of real time before the button shows

  void start() override;
  void update() override;

 private:
  void shift(float distance);
};

}  // namespace game
