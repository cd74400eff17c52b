#pragma once
// The weapon catalogue on "_WeaponCollector" (menu and fight scenes), set in
// the scene: the position in Weapons is the weapon number, weaponPrice the gem
// price of each number in the shop. No behaviour.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace game {

class WeaponCollector : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<WeaponCollector>& b);

  std::vector<engine::ObjectRef> Weapons;
  std::vector<int> weaponPrice;
};

// The template of a weapon number; MissingReference outside the catalogue, so
// a record naming an unknown weapon ends the step that reads it.
engine::ObjectRef weaponTemplate(const WeaponCollector& collector, int number);

}  // namespace game
