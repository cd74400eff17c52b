#pragma once
// Keeps the two points of its object's LineRenderer on the objects a and b.
#include "engine/core/component.h"

namespace game {

class lineRenderPivots : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<lineRenderPivots>& b);

  engine::ObjectRef a;
  engine::ObjectRef b;

  void update() override;
};

}  // namespace game
