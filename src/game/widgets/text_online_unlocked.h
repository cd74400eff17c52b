#pragma once
// The "online unlocked" caption: brought to the middle of its parent, held
// for 2.5 s of game time, then sliding down out of view for good.
#include "engine/core/component.h"

namespace game {

class textOnlineUnlocked : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<textOnlineUnlocked>& b);

  float timer = 0;

  void start() override;
  void update() override;
};

}  // namespace game
