#pragma once
// The upgrades of the player's spawned weapon: the character skills
// "critDamage" and "lifeSteal", the item's fire-rune upgrades and the bonuses
// of its record, applied once on the first frame that has passed, after which
// the component is gone. A bad record field ends the set-up there; the
// bonuses applied before it stay.
#include <string>

#include "engine/core/component.h"

namespace game {

class AdditionalStats : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<AdditionalStats>& b);

  std::string weapon;  // first the equipped item's key, then its record
  float timer = 0;

  void update() override;

 private:
  void apply();
};

}  // namespace game
