#pragma once
// Marks a window that Esc closes. With close buttons the key taps the first
// of them that shows, so closing by key does exactly what a tap on it does
// (a chest's OK, the calendar's claim), and a window whose buttons are not
// shown yet (a chest still opening) waits. Without buttons the window is
// destroyed, as a close button that only destroys its window would. The
// newest marked window still showing closes first.
#include <vector>

#include "engine/core/component.h"

namespace engine {
class World;
}

namespace game {

class EscClose : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<EscClose>& b);

  std::vector<engine::ObjectRef> buttons;  // the window's close buttons; empty: destroy it

  // The last active mark in the scene's order (a window opened later sits
  // later); nullptr when none shows.
  static EscClose* newest(engine::World& world);
  // True while any marked window shows, even one whose mark is off for the
  // moment (the settings waiting for a key): Esc then answers that window.
  static bool anyShown(engine::World& world);
  // Esc for the newest window: taps its close button or destroys it. False
  // when no marked window shows, so Esc means what it means without one.
  static bool answer(engine::World& world);
};

}  // namespace game
