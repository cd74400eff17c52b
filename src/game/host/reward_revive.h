#pragma once
// The revive offer panel on "reviveHero": opening it pauses the fight and
// brings the panel over it; the "receive_revive" outcome resumes.
#include "engine/core/component.h"

namespace game {

class rewardRevive : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<rewardRevive>& b);

  // Called by name when the offer opens.
  void DoScript();
};

}  // namespace game
