#pragma once
// The daily bundle panel: at its start it comes into view and pays the daily
// bundle (its GetResources) once per day of the month; on a day it already
// paid it removes itself. The start step runs after the menu's first start
// has written the profile, so a first day's bundle is not overwritten.
#include "engine/core/component.h"

namespace game {

class dailyReward : public engine::Component {
 public:
  void start() override;
};

}  // namespace game
