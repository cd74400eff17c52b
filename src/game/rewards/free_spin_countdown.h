#pragma once
// What the cover over the wheel's free spin says. The free spin comes back
// at the time in "spine", but the wheel looks again only when the menu
// opens anew (after a fight): until that time the cover counts down to it
// ("FREE IN 42:10"), and once it has passed, or after a paid spin while
// the free one was due, it says so plainly ("AFTER A FIGHT").
// Both texts are the data of its two labels, "t_freeSpinIn" and
// "t_freeSpinAfterFight".
#include <string>

#include "engine/core/component.h"

namespace game {

class FreeSpinCountdown : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<FreeSpinCountdown>& b);

  void start() override;
  void update() override;

 private:
  std::string countdown_;  // "t_freeSpinIn"'s text as the data gives it
  long long shownSeconds_ = -2;
};

}  // namespace game
