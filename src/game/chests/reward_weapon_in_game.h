#pragma once
// The in-fight weapon offer on "rewardWeapon": every third story fight starts
// paused with a strong weapon offered for a rewarded video; a watched video
// lays it beside the hero, for this fight only.
#include "engine/core/component.h"

namespace game {

class rewardWeaponInGame : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<rewardWeaponInGame>& b);

  engine::ObjectRef weapon_icon;
  int weaponNum = 0;

  void start() override;
  void update() override;
  // Called by name by the watched video's outcome.
  void CreateWeapon();
};

}  // namespace game
