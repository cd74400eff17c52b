/*
 * Turns the two input axes into a body velocity on each fixed step, replacing the previous
 * velocity instead of adding a force.
 */
#include "engine/input/axis_mover.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

void AxisMover::fixedUpdate() {
  const Input* input = world().module<Input>();
  if (!input) return;
  Rigidbody2D& body = object().require<Rigidbody2D>();
  const float x = input->axis("Horizontal") * speed;
  // Passing the body's own vertical speed back in keeps a fall or jump going.
  const float y = vertical ? input->axis("Vertical") * speed : body.velocity().y;
  body.setVelocity({x, y});
}

void AxisMover::describe(TypeBuilder<AxisMover>& b) {
  b.field("speed", &AxisMover::speed).field("vertical", &AxisMover::vertical);
}

}  // namespace engine
