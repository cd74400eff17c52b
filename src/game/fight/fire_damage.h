#pragma once
// Burning, on a fighter root set on fire by a weapon: every 2 s a hit of dmg
// without stun, dmg halving each time; the component removes itself 10 s after
// it was attached, and until then the fighter cannot be set on fire again.
#include "engine/core/component.h"

namespace game {

class fireDamage : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<fireDamage>& b);

  float timer = 0;
  float dmg = 0;  // the next tick; set by the striking weapon right after attaching

  void awake() override;
  void update() override;
};

}  // namespace game
