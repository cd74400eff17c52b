#pragma once
// The "online unlocked" caption: brought to the middle of its parent, held
// for 2.5 s of game time, then sliding down out of view for good.
#include "engine/core/component.h"

namespace game {

class textOnlineUnlocked : public engine::Component {
 public:
  float timer = 0;

  void start() override;
  void update() override;
};

}  // namespace game
