#pragma once
// What starts a fight scene: "3", "2", "1" on a big text label, then
// "FIGHT!" as the match controller's start flag is raised. Game time, so a
// pause holds the count, and the held count is hidden.
#include "engine/core/component.h"

namespace game {

class fightCountdown : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<fightCountdown>& b);

  engine::ObjectRef label;    // carries the TextLabel
  float stepSeconds = 0.6f;   // each of "3", "2", "1"
  float fightSeconds = 0.8f;  // "FIGHT!" stays this long, then the label hides
  float timer = 0;
  bool fired = false;  // the start flag has been raised

  void awake() override;
  void start() override;
  void update() override;
};

}  // namespace game
