#pragma once
// Steers a body by the input axes: each physics step it sets its object's
// Rigidbody2D velocity to (Horizontal, Vertical) × speed, in m/s. With
// vertical off only the horizontal speed is set and gravity keeps the
// vertical one (a walker rather than a flyer). A world without Input leaves
// the body alone; a missing Rigidbody2D fails the step (MissingReference).
#include "engine/core/component.h"

namespace engine {

class AxisMover : public Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(TypeBuilder<AxisMover>& b);

  float speed = 5;  // m/s at full deflection
  bool vertical = true;

  void fixedUpdate() override;
};

}  // namespace engine
