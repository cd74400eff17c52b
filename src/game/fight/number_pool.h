#pragma once
// Damage and healing numbers ready for use: on the number template ("dmgText",
// "restoreHp"), copies of it made as the scene starts, hidden until a hit or
// a heal shows one and hidden again when its effect is done. A fight then
// makes no object per hit. A pool that runs dry makes one copy more.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"

namespace game {

class NumberPool : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<NumberPool>& b);

  int size = 12;
  bool copy = false;  // set on the pool's own copies, which make none

  void awake() override;

  // A copy at `at`, shown with the template's text, colour and scale, its
  // effect enabled and started from the beginning.
  engine::Object& show(engine::Vec3 at, float rotation);

 private:
  engine::Object& makeCopy();
  std::vector<engine::ObjectRef> copies_;
};

// A number made from `source`: from its pool when it has one, else a copy.
engine::Object& showNumber(engine::Object& source, engine::Vec3 at, float rotation);

}  // namespace game
