#pragma once
// Where an event of the window goes. A touch or left click is offered to
// the host's advertisements first (they take any touch while a card shows,
// and taps on the banner); while a card shows, the rest of the game's input
// waits too, except releases (a touch, a button or a key let go under the
// card must not stay held after it); everything else reaches engine::Input.
#include "engine/platform/device_event.h"

namespace app {

class Runtime;

enum class Route {
  Quit,   // the window is to close
  Ads,    // the advertisements took it
  Held,   // dropped: a card covers the game
  Input,  // handed to the game's input
};

Route routeEvent(Runtime& runtime, const engine::DeviceEvent& event);

}  // namespace app
