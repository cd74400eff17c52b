/*
 * Adds the input components to the shared type registry, pairing each name with the describe
 * function that lists its fields.
 */
#include "engine/input/input_types.h"

#include "engine/input/axis_mover.h"
#include "engine/input/joystick.h"
#include "engine/input/text_field.h"

namespace engine {

void registerInputTypes() {
  TypeRegistry& t = types();
  t.add<Joystick>("Joystick", &Joystick::describe);
  t.add<AxisMover>("AxisMover", &AxisMover::describe);
  t.add<TextField>("TextField", &TextField::describe);
}

}  // namespace engine
