#pragma once
// An element that is in view only while a rewarded video is ready, as the
// "ADS" object reports.
#include "engine/core/component.h"

namespace game {

class CheckRewardStat : public engine::Component {
 public:
  void awake() override;
  void update() override;
};

}  // namespace game
