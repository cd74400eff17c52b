#pragma once
// Puts the object's text label (and sprite, if it has one) in drawing order
// `Order` at start, so captions draw above the sprites around them.
#include "engine/core/component.h"

namespace game {

class OnTextLayer : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<OnTextLayer>& b);

  int Order = 0;  // the drawing order; 0 means 500

  // An object with neither a text label nor a sprite fails the step.
  void start() override;
};

}  // namespace game
