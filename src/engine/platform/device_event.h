#pragma once
// One thing the window or a device reported, in the engine's own terms: the
// app's event loop hands these to Input and to whoever else listens (the
// host's cards, the replay viewer), so nothing above the engine reads SDL's
// events. DeviceEvents (device_events.h) makes them.
#include <cstdint>
#include <string>

#include "engine/core/math.h"

namespace engine {

struct DeviceEvent {
  enum class Kind : uint8_t {
    None,       // nothing the game reads
    Quit,       // the window is to close
    Exposed,    // what the window showed was lost: the next frame is sent whole
    FocusLost,  // the window lost the keyboard
    MouseDown,  // button, position, window
    MouseUp,
    MouseMove,   // position, window
    Wheel,       // value: notches, positive away from the player
    FingerDown,  // finger, position in 0..1 of the window
    FingerMove,
    FingerUp,
    KeyDown,  // key (an engine::Key), repeat
    KeyUp,
    Text,     // text, as typed (UTF-8)
    Stick,    // axis (0 x, 1 y) of the left stick, value -1..1, y growing downwards
    PadDown,  // key (an engine::PadButton)
    PadUp,
    PadRemoved,  // a controller was pulled out: its stick reads centred again
  };
  enum class Button : uint8_t { Left, Right, Other };

  Kind kind = Kind::None;
  Button button = Button::Other;
  bool fromTouch = false;  // a mouse event the system made of a finger: the finger's counts
  Vec2 position;           // the mouse in window pixels; a finger in 0..1 of the window
  Vec2 window;             // the size of the pointer's window in its pixels; zero without one
  int64_t finger = 0;
  int key = 0;
  bool repeat = false;  // a key held down repeating
  int axis = 0;
  float value = 0;
  std::string text;
};

}  // namespace engine
