#pragma once
// The intro's last moment: on a full-screen sprite, after 3 s it fades the
// screen to black over 1 s and then loads the first story level.
#include "engine/core/component.h"

namespace game {

class firstBattleOff : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<firstBattleOff>& b);

  float timer = -3;  // s of game time; the fade runs from 0 to 1

  void update() override;
};

}  // namespace game
