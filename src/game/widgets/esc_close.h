#pragma once
// Marks a window that Esc closes. With a close button the key presses it, so
// closing by key does exactly what a tap on it does; without one the window
// is destroyed, as a close button that only destroys its window would. The
// newest marked window still showing closes first.
#include "engine/core/component.h"

namespace engine {
class World;
}

namespace game {

class EscClose : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<EscClose>& b);

  engine::ObjectRef button;  // the window's close button; empty: destroy the window

  // The last active mark in the scene's order (a window opened later sits
  // later); nullptr when none shows.
  static EscClose* newest(engine::World& world);
  // True while any marked window shows, even one whose mark is off for the
  // moment (the settings waiting for a key): Esc then answers that window.
  static bool anyShown(engine::World& world);
};

}  // namespace game
