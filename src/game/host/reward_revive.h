#pragma once
// The revive offer panel on "reviveHero": opening it pauses the fight and
// brings the panel over it; the "receive_revive" outcome resumes.
#include "engine/core/component.h"

namespace game {

class rewardRevive : public engine::Component {
 public:
  // Called by name when the offer opens.
  void DoScript();
};

}  // namespace game
