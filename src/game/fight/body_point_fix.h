#pragma once
// Pins a fighter's body part to a point (a child of the main body) every
// frame; death removes it so the limbs fall free.
#include "engine/core/component.h"

namespace game {

class bodyPointFix : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<bodyPointFix>& b);

  engine::ObjectRef pivot;

  void update() override;
};

}  // namespace game
