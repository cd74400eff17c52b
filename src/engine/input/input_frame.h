#pragma once
// What the input of one frame is made of, as the input module applies it: the
// events gathered since the last frame, the axis overrides, and the size of
// the frame touches are measured in. A replay records these and feeds them
// back; what the input carries from one scene into the next (held keys and
// touches) is its Carry.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct InputEvent {
  enum Kind : uint8_t {
    Begin,
    Move,
    End,
    Key,
    Secondary,
    Stick,
    PadButton,
    Wheel,
    LostFocus,
    Text
  } kind = Begin;
  int64_t touch = 0;
  Vec2 position;
  bool normalized = false;  // finger positions come in 0..1 of the screen
  int code = 0;             // scancode, or stick axis (0 x, 1 y)
  bool down = false;
  bool repeat = false;  // a key held down repeating: it edits text, nothing else
  float value = 0;
  std::string text;
  bool operator==(const InputEvent&) const = default;
};

struct InputFrame {
  std::vector<InputEvent> events;
  std::vector<std::pair<std::string, float>> overrides;  // by axis name
  Vec2 screen;
};

// What stays held from one scene into the next. A touch that began on the
// canvas of the old scene holds nothing of the new one.
struct InputCarry {
  struct Touch {
    int64_t id = 0;
    Vec2 position;
    bool world = true;
    bool operator==(const Touch&) const = default;
  };
  std::vector<int> keys;  // scancodes held
  std::vector<Touch> touches;
  bool hasPrimary = false;
  int64_t primary = 0;
  Vec2 pointer;
  bool secondary = false;
  bool padDrop = false;
  Vec2 stick;
  bool operator==(const InputCarry&) const = default;
};

// Sees each frame's input as it is applied (a recorder).
class InputTap {
 public:
  virtual ~InputTap() = default;
  virtual void taken(const InputFrame& frame) = 0;
};

// Gives each frame's input in place of the live one (a replay): live events
// and overrides are then dropped.
class InputFeed {
 public:
  virtual ~InputFeed() = default;
  virtual void give(InputFrame& frame) = 0;
};

}  // namespace engine
