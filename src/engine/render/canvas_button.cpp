/*
 * Turns a click into a call by name, with the argument built from its text just before sending.
 * Bad input throws inside the guarded call, and ran then stays false.
 */
#include "engine/render/canvas_button.h"

#include "engine/core/errors.h"
#include "engine/core/parse.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace engine {

bool CanvasButton::click() {
  if (!interactable) return false;
  // Counted before anything can fail, so a click with a bad argument or no operation counts too.
  ++clicks_;
  bool ran = false;
  world().guardedCall("CanvasButton", [&] {
    Value v;
    if (argumentKind == "int")
      v = parseInt(argument);
    else if (argumentKind == "float")
      v = parseFloat(argument);
    else if (argumentKind != "text")
      throw ParseFailure("CanvasButton argumentKind \"" + argumentKind +
                         "\": expected \"text\", \"int\" or \"float\"");
    else if (!argument.empty())
      v = argument;
    // Checked after the parsing, so a bad argument still throws when no operation is set.
    if (operation.empty()) return;
    ran = world().sendMessage(target, operation, v);
  });
  return ran;
}

void CanvasButton::describe(TypeBuilder<CanvasButton>& b) {
  b.field("target", &CanvasButton::target).field("operation", &CanvasButton::operation);
  b.field("argument", &CanvasButton::argument);
  b.field("argumentKind", &CanvasButton::argumentKind);
  b.field("interactable", &CanvasButton::interactable);
}

}  // namespace engine
