#pragma once
// A tappable canvas rectangle. A touch that begins on it calls `operation`
// on `target` by name (World::sendMessage) and does not reach the world.
// The argument is sent as text, or parsed as an int or float when
// argumentKind says so; an empty text argument sends none.
#include <string>

#include "engine/core/object_ref.h"
#include "engine/render/canvas.h"

namespace engine {

class CanvasButton : public CanvasPart {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(TypeBuilder<CanvasButton>& b);

  ObjectRef target;
  std::string operation;
  std::string argument;
  std::string argumentKind = "text";  // "text", "int" or "float"
  bool interactable = true;

  bool catchesTouches() const override { return true; }
  // Runs the click as a tap would (when interactable); a missing target or a
  // bad argument fails only this click. Returns whether a component ran it.
  bool click();
  int clicks() const { return clicks_; }

 private:
  int clicks_ = 0;
};

}  // namespace engine
