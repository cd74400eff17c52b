#pragma once
// The Sandbox's "Watch an ad" button: "Ask" requests a rewarded video from
// the game's ad service; each completed one counts and shows on the labels.
// A demo of the app, not a part of the game or the engine.
#include "engine/core/component.h"

namespace app {

class SandboxRewardDemo : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<SandboxRewardDemo>& b);

  engine::ObjectRef label;    // a TextLabel: "Reward received!"
  engine::ObjectRef counter;  // a TextLabel: "Rewards: n" (optional)
  int rewards = 0;

  void Ask();
  void rewarded();
};

}  // namespace app
