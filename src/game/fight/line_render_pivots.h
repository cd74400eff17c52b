#pragma once
// Keeps the two points of its object's LineRenderer on the objects a and b.
#include "engine/core/component.h"

namespace game {

class lineRenderPivots : public engine::Component {
 public:
  engine::ObjectRef a;
  engine::ObjectRef b;

  void update() override;
};

}  // namespace game
