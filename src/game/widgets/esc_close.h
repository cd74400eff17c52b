#pragma once
// Marks a window that Esc closes: the key presses the window's own close
// button, so closing by key does exactly what a tap on it does. The newest
// marked window still showing closes first.
#include "engine/core/component.h"

namespace engine {
class World;
}

namespace game {

class EscClose : public engine::Component {
 public:
  engine::ObjectRef button;  // the window's close button

  // The close button of the last active marked window in the scene's order
  // (a window opened later sits later); empty when none shows.
  static engine::ObjectRef closeButton(engine::World& world);
};

}  // namespace game
