#pragma once
// Fills its object with numberToCreate copies of a template, each image (an
// interface image or a sprite) in its own random opaque colour: the shop's
// strip of coloured gems.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"

namespace game {

class weaponUifiller : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<weaponUifiller>& b);

  engine::ObjectRef prefab;
  int numberToCreate = 0;
  engine::Vec2 step;  // from one copy to the next, so they stand in a row

  void start() override;
};

}  // namespace game
