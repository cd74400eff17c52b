#pragma once
// The prize wheel on "400.Ruletka". A spin turns the wheel "spinCircle" for
// 2.5 s at 1500 degrees a second, then stops it on a drawn prize and grants
// it; 2.5 s later the cost panel and the page's buttons come back. Paying
// happens outside: 12 gems at "b_spin", or a watched video once the free-spin
// time in "spine" has come.
#include "engine/core/component.h"

namespace game {

class Spin : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<Spin>& b);

  float timer = 0;   // negative while spinning, 0 when idle (seconds)
  float timer2 = 0;  // negative while the result shows, 0 when idle (seconds)
  engine::ObjectRef EffectSpin;
  engine::ObjectRef spinCircle;

  void start() override;
  void update() override;

  void DoSpin();
  // Draws the prize, stops the wheel on its sector and grants it.
  void SelectPrize();
};

}  // namespace game
