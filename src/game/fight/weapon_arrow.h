#pragma once
// The tutorial's pointer over a weapon lying in the arena: it follows the
// weapon and, once a fighter picks it up (its distance joint comes on),
// tells the lesson on the main camera (when there is one) and goes.
#include "engine/core/component.h"

namespace game {

class weaponArrow : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<weaponArrow>& b);

  engine::ObjectRef weapon;

  void update() override;
};

}  // namespace game
