#pragma once
// What a watched rewarded video grants. A caller names the outcome first,
// then asks the ad service for a video whose completion runs RewardCallBack,
// which grants the named outcome once and forgets the name.
#include <string>

#include "engine/core/component.h"

namespace game {

class RewardCallback : public engine::Component {
 public:
  static RewardCallback* Instance(engine::World& world);

  // Kept on the instance, which lives for the whole run.
  std::string rewardName;

  void awake() override;
  void setRewardName(std::string name);
  void RewardCallBack();
};

// Names the outcome and asks the ad service for a rewarded video whose
// completion grants it; the three steps every rewarded offer takes.
void offerRewardedVideo(engine::World& world, const std::string& rewardName);

}  // namespace game
