#pragma once
// Touches, keys and sticks, gathered between frames and applied at the
// start of the next one (beginFrame), so a frame sees one consistent state.
//
// A touch (a finger, or the left mouse button) that begins on the canvas is
// the canvas's: on a CanvasButton it clicks it, on a Joystick it grabs it,
// on a blocking image it stops; the scene never sees it. Any other touch is a
// world touch: touchBegan() is true for the frame in which the first one
// began. Screen positions are pixels from the top-left corner of the drawn
// frame.
//
// Axes "Horizontal" and "Vertical" (-1..1, up positive) add up the joystick,
// the steering keys (KeyBindings: arrows and WASD unless the settings say
// otherwise), and a game controller's left stick. The drop key and the
// controller's A button count as the right mouse button; the controller's
// Start and B count as the pause key (Esc).
//
// Typed text, Backspace (with its key repeats) and Enter go
// to the TextField that has the focus (TextFocus); a touch that begins on a
// field's collider focuses it, one anywhere else commits it.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/module.h"
#include "engine/core/object_ref.h"
#include "engine/input/input_frame.h"
#include "engine/input/key.h"
#include "engine/input/key_bindings.h"
#include "engine/input/text_focus.h"
#include "engine/platform/device_event.h"
#include "engine/render/canvas.h"

namespace engine {

class Joystick;

class Input : public Module {
 public:
  static constexpr int64_t kMouse = -1;  // the touch id of the left mouse button
  // Stick deflections below this fraction count as none.
  static constexpr float kStickDeadZone = 0.2f;

  Input() = default;
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;
  ~Input() override;

  void beginFrame(World& world) override;

  // The window's and devices' events from the app's event loop.
  void handleEvent(const DeviceEvent& event);

  // The same feeds for tests and bots, applied at the next frame like events.
  void injectTouchBegin(Vec2 screen, int64_t touch = kMouse);
  void injectTouchMove(Vec2 screen, int64_t touch = kMouse);
  void injectTouchEnd(int64_t touch = kMouse);
  void injectKey(Key key, bool down);
  void injectSecondary(bool down);
  // Text as the system's text input hands it over (UTF-8).
  void injectText(std::string utf8);
  // A game controller's button or left stick, as its events would be.
  void injectPadButton(PadButton button, bool down);
  void injectStick(Vec2 deflection);  // -1..1 each way, y growing downwards
  // Mouse-wheel notches, positive away from the player (scrolls up).
  void injectWheel(float notches);
  // An axis forced to a value (the autoplay brain, tests) until cleared.
  void setAxisOverride(std::string_view axis, float value);
  void clearAxisOverride(std::string_view axis);

  // World touches.
  bool touchBegan() const { return began_; }
  Vec2 touchBeganPosition() const { return beganAt_; }
  bool touchHeld() const;
  // The held world touch's position, else the pointer's last position.
  Vec2 touchPosition() const;
  // The right mouse button, a drop key or the controller's drop button.
  bool secondaryHeld() const;
  // The drop press held now answered something else (a lesson's "go on"):
  // secondaryHeld reads false until every drop button and key is let go.
  void holdBackDrop() { dropHeldBack_ = true; }

  void setBindings(const KeyBindings& bindings) { bindings_ = bindings; }
  const KeyBindings& bindings() const { return bindings_; }
  bool actionHeld(Action action) const;
  // In the frame a key of the action went down (or the controller's Start,
  // for Pause).
  bool actionPressed(Action action) const;
  // In the frame after the window lost the keyboard focus.
  bool focusLost() const { return focusLost_; }
  // The wheel notches of this frame, positive away from the player.
  float wheel() const { return wheel_; }

  // "Horizontal" or "Vertical"; any other name fails the step
  // (MissingReference).
  float axis(std::string_view name) const;
  bool keyHeld(Key key) const { return held_.count(key) != 0; }
  bool keyPressed(Key key) const { return pressed_.count(key) != 0; }
  // In the frame a game controller's button went down.
  bool padPressed(PadButton button) const { return padPressed_.count(button) != 0; }
  // The left stick as it stands, before the dead zone (y grows downwards).
  Vec2 stick() const { return stick_; }
  // A key pressed this frame (the lowest code when several were), or 0.
  Key keyPressedThisFrame() const { return pressed_.empty() ? 0 : *pressed_.begin(); }

  // The drawn frame's size; taken from the world's RenderModule each frame
  // when there is one, else what was set here (1280x720 at first).
  Vec2 screenSize() const { return screen_; }
  void setScreenSize(Vec2 size) { screen_ = size; }
  // Through the main camera; MissingReference when there is none.
  Vec2 screenToWorld(Vec2 screen) const;
  // The first collider object under a screen point, by the hit test given
  // here (the physics world's point query); empty without one or a camera.
  void setHitTest(std::function<ObjectRef(Vec2 worldPoint)> test) { hitTest_ = std::move(test); }
  ObjectRef hitTest(Vec2 screen) const;
  // The collider object under a world touch begun this frame; empty when none
  // began or it hit nothing.
  ObjectRef touchBeganOn() const { return began_ ? hitTest(beganAt_) : ObjectRef{}; }

  // The object of the TextField that has the keyboard; empty when none has.
  ObjectRef textFocus() const { return textFocus_.field(); }
  bool textInputStarted() const { return textFocus_.textInputStarted(); }

  // Replays. A tap sees every frame's input as applied; a feed replaces the
  // live input (events, overrides and the frame's size) until cleared. Neither
  // is owned.
  void setTap(InputTap* tap) { tap_ = tap; }
  void setFeed(InputFeed* feed) { feed_ = feed; }
  InputCarry carry() const;
  void restore(const InputCarry& carry);

 private:
  using Event = InputEvent;
  static Event event(Event::Kind kind, int64_t touch = 0, Vec2 position = {});
  enum class Owner { World, Canvas, Joystick };
  struct Touch {
    Vec2 position;
    Owner owner = Owner::World;
    ObjectRef joystick;
  };

  void apply(World& world, const Event& e);
  void begin(World& world, int64_t id, Vec2 at);
  Joystick* joystickOf(const Touch& t) const;
  Vec2 mouseToScreen(const DeviceEvent& e) const;

  World* world_ = nullptr;
  std::vector<Event> queue_;
  // The canvas as laid out for this frame's touches; made when the first
  // touch begins and again after a click, which may show or hide parts.
  std::vector<PlacedPart> parts_;
  bool partsStale_ = true;
  std::map<int64_t, Touch> touches_;
  int64_t primary_ = 0;
  bool hasPrimary_ = false;
  bool began_ = false;
  Vec2 beganAt_;
  Vec2 pointer_;
  bool secondary_ = false;
  float wheel_ = 0;
  bool padDrop_ = false;
  bool dropHeldBack_ = false;
  bool padPause_ = false;
  bool focusLost_ = false;
  KeyBindings bindings_;
  std::set<int> held_;
  std::set<int> pressed_;
  std::set<int> padPressed_;
  Vec2 stick_;
  std::map<std::string, float, std::less<>> overrides_;
  Vec2 screen_{1280, 720};
  std::function<ObjectRef(Vec2)> hitTest_;
  TextFocus textFocus_;
  InputTap* tap_ = nullptr;
  InputFeed* feed_ = nullptr;
  InputFrame frame_;  // kept to reuse its storage from frame to frame
};

// The world input's touchBeganOn(); nullptr in a run without input.
Object* touchedObject(World& world);

}  // namespace engine
