#pragma once
// The login calendar on the window "WeekReward": once per day of the month it
// steps its day counter (1..11, then 1 again) and offers that day's reward,
// the daily bundle on most days and a weapon chest on days 5 and 10. On the
// very first start the menu removes the window before it starts: that day
// takes no step, and the next day opens on day 1.
#include "engine/core/component.h"

namespace game {

class weeklyReward : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<weeklyReward>& b);

  engine::ObjectRef dailyReward;  // the bundle panel template, "DailyReward"
  engine::ObjectRef ChestOpen;    // the chest window template
  int day = 0;

  void start() override;
  void update() override;

 private:
  void claim();
};

}  // namespace game
