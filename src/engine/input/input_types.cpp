/*
 * Binds each input component's name in the type registry to a builder that maps field names to
 * member pointers.
 */
#include "engine/input/input_types.h"

#include "engine/input/axis_mover.h"
#include "engine/input/joystick.h"
#include "engine/input/text_field.h"

namespace engine {

void registerInputTypes() {
  types().add<Joystick>("Joystick", [](TypeBuilder<Joystick>& b) {
    b.field("radius", &Joystick::radius).field("baseSize", &Joystick::baseSize);
    b.field("knobSize", &Joystick::knobSize).field("baseArt", &Joystick::baseArt);
    b.field("knobArt", &Joystick::knobArt).field("color", &Joystick::color);
    b.field("stayVisible", &Joystick::stayVisible).field("restOffset", &Joystick::restOffset);
  });
  types().add<AxisMover>("AxisMover", [](TypeBuilder<AxisMover>& b) {
    b.field("speed", &AxisMover::speed).field("vertical", &AxisMover::vertical);
  });
  // The field "text" maps to the private member text_, which a lambda here could not name, so a
  // static function of the class lists the fields.
  types().add<TextField>("TextField", &TextField::describe);
}

}  // namespace engine
