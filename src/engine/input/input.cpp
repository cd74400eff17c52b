/*
 * Gathers device events and injected ones in one queue, then plays that queue into the held state
 * once per frame. handleEvent and the inject calls only append; beginFrame clears the per-frame
 * flags, takes the queue or a feed's frame, shows it to the tap and runs apply on each event in
 * order. A new touch goes through begin, which gives it an owner that decides who sees its later
 * moves. The query methods read the resulting state, so an injected event shows in them only after
 * the next beginFrame, while an axis override acts at once.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/errors.h"
#include "engine/core/world.h"
#include "engine/input/joystick.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_button.h"
#include "engine/render/render_module.h"
#include "engine/render/renderer.h"

namespace engine {

Input::Event Input::event(Event::Kind kind, int64_t touch, Vec2 position) {
  Event e;
  e.kind = kind;
  e.touch = touch;
  e.position = position;
  return e;
}

Input::~Input() = default;

void Input::injectTouchBegin(Vec2 screen, int64_t touch) {
  queue_.push_back(event(Event::Begin, touch, screen));
}
void Input::injectTouchMove(Vec2 screen, int64_t touch) {
  queue_.push_back(event(Event::Move, touch, screen));
}
void Input::injectTouchEnd(int64_t touch) {
  queue_.push_back(event(Event::End, touch));
}
void Input::injectKey(Key key, bool down) {
  Event e = event(Event::Key);
  e.code = key;
  e.down = down;
  queue_.push_back(e);
}
void Input::injectText(std::string utf8) {
  Event e = event(Event::Text);
  e.text = std::move(utf8);
  queue_.push_back(std::move(e));
}
void Input::injectSecondary(bool down) {
  Event e = event(Event::Secondary);
  e.down = down;
  queue_.push_back(e);
}

void Input::injectPadButton(PadButton button, bool down) {
  Event e = event(Event::PadButton);
  e.code = button;
  e.down = down;
  queue_.push_back(e);
}

// One event per axis, because a stick event carries a single value; apply puts the two halves
// together again in stick_.
void Input::injectStick(Vec2 deflection) {
  for (int axis : {0, 1}) {
    Event s = event(Event::Stick);
    s.code = axis;
    s.value = std::clamp(axis == 0 ? deflection.x : deflection.y, -1.0f, 1.0f);
    queue_.push_back(s);
  }
}

void Input::injectWheel(float notches) {
  Event e = event(Event::Wheel);
  e.value = notches;
  queue_.push_back(e);
}

// Bypasses the queue, so axis() returns the value at once. While a feed is set, the next
// beginFrame replaces it with the feed's overrides.
void Input::setAxisOverride(std::string_view axis, float value) {
  overrides_.insert_or_assign(std::string(axis), std::clamp(value, -1.0f, 1.0f));
}
void Input::clearAxisOverride(std::string_view axis) {
  if (auto it = overrides_.find(axis); it != overrides_.end()) overrides_.erase(it);
}

// Scales window units to drawn pixels: in a 1280x720 window drawn at 2560x1440, a click at (640,
// 360) becomes (1280, 720). Without a window size the position passes through unchanged.
Vec2 Input::mouseToScreen(const DeviceEvent& e) const {
  Vec2 p = e.position;
  // On high-density displays the drawn frame has more pixels than the window.
  if (e.window.x > 0 && e.window.y > 0)
    p = {p.x * screen_.x / e.window.x, p.y * screen_.y / e.window.y};
  return p;
}

void Input::handleEvent(const DeviceEvent& e) {
  using Kind = DeviceEvent::Kind;
  switch (e.kind) {
    case Kind::MouseDown:
    case Kind::MouseUp: {
      if (e.fromTouch) return;  // the finger events carry it
      const bool down = e.kind == Kind::MouseDown;
      if (e.button == DeviceEvent::Button::Left)
        queue_.push_back(event(down ? Event::Begin : Event::End, kMouse, mouseToScreen(e)));
      else if (e.button == DeviceEvent::Button::Right)
        injectSecondary(down);
      return;
    }
    case Kind::MouseMove:
      if (e.fromTouch) return;
      queue_.push_back(event(Event::Move, kMouse, mouseToScreen(e)));
      return;
    case Kind::Wheel:
      injectWheel(e.value);
      return;
    case Kind::FingerDown:
    case Kind::FingerMove:
    case Kind::FingerUp: {
      Event::Kind k = e.kind == Kind::FingerDown ? Event::Begin
                      : e.kind == Kind::FingerUp ? Event::End
                                                 : Event::Move;
      // Finger ids start at 0; keep them clear of the mouse's id.
      Event f = event(k, e.finger + 1, e.position);
      // The position stays a fraction until apply multiplies it by the frame's size, so 0.5 across
      // a 1280 pixel frame lands at 640.
      f.normalized = true;
      queue_.push_back(f);
      return;
    }
    case Kind::KeyDown:
    case Kind::KeyUp:
      if (e.repeat) {
        // Holding Backspace keeps deleting; no other key repeats.
        if (e.key != kKeyBackspace) return;
        Event r = event(Event::Key);
        r.code = kKeyBackspace;
        r.down = true;
        r.repeat = true;
        queue_.push_back(r);
        return;
      }
      injectKey(e.key, e.kind == Kind::KeyDown);
      return;
    case Kind::Text:
      injectText(e.text);
      return;
    case Kind::Stick: {
      Event s = event(Event::Stick);
      s.code = e.axis;
      s.value = e.value;
      queue_.push_back(s);
      return;
    }
    case Kind::PadDown:
    case Kind::PadUp: {
      Event b = event(Event::PadButton);
      b.code = e.key;
      b.down = e.kind == Kind::PadDown;
      queue_.push_back(b);
      return;
    }
    case Kind::PadRemoved:
      // The events keep their default value of 0, which centres both axes; otherwise the last
      // deflection would go on steering after the controller is gone.
      for (int axis : {0, 1}) {
        Event s = event(Event::Stick);
        s.code = axis;
        queue_.push_back(s);
      }
      return;
    case Kind::FocusLost:
      queue_.push_back(event(Event::LostFocus));
      return;
    case Kind::None:
    case Kind::Quit:
    case Kind::Exposed:
      return;
  }
}

// The order matters: the screen size must be known before touches are scaled and the canvas is
// laid out, and the per-frame flags must be cleared before apply sets them again.
void Input::beginFrame(World& world) {
  world_ = &world;
  if (auto* r = world.module<RenderModule>()) screen_ = r->renderer().screenSize();
  began_ = false;
  wheel_ = 0;
  focusLost_ = false;
  padPause_ = false;
  pressed_.clear();
  padPressed_.clear();
  partsStale_ = true;
  textFocus_.refresh();
  // Swapping with the cleared vector empties the queue and reuses its storage. Anything queued
  // while these events are applied waits for the next frame.
  frame_.events.clear();
  frame_.events.swap(queue_);
  // The live events just swapped in are dropped, and size and overrides come from the feed too, so
  // that a replayed frame does not depend on the live window or on callers.
  if (feed_) {
    frame_.events.clear();
    feed_->give(frame_);
    screen_ = frame_.screen;
    overrides_.clear();
    for (const auto& [axis, value] : frame_.overrides) overrides_.insert_or_assign(axis, value);
  } else if (tap_) {
    frame_.screen = screen_;
    frame_.overrides.assign(overrides_.begin(), overrides_.end());
  }
  if (tap_) tap_->taken(frame_);
  for (const Event& e : frame_.events) apply(world, e);
  // The placed parts hold plain pointers to canvas parts, so they are not kept past the events
  // they were laid out for.
  parts_.clear();
  // Tested after the events, so a release in this frame already ends the hold-back, and the next
  // drop press counts again.
  if (dropHeldBack_ && !(secondary_ || padDrop_ || actionHeld(Action::Drop))) dropHeldBack_ = false;
}

InputCarry Input::carry() const {
  InputCarry c;
  c.keys.assign(held_.begin(), held_.end());
  // Only world ownership is carried over; a touch on a joystick is saved like any other canvas
  // touch.
  for (const auto& [id, t] : touches_)
    c.touches.push_back({id, t.position, t.owner == Owner::World});
  c.hasPrimary = hasPrimary_;
  c.primary = primary_;
  c.pointer = pointer_;
  c.secondary = secondary_;
  c.padDrop = padDrop_;
  c.stick = stick_;
  return c;
}

// Restored keys count as held but not as pressed, so a key kept down across scenes does not fire
// its action again. A touch that was not the world's comes back as a canvas touch, which steers
// nothing and just waits for its end.
void Input::restore(const InputCarry& c) {
  held_ = std::set<int>(c.keys.begin(), c.keys.end());
  touches_.clear();
  for (const InputCarry::Touch& t : c.touches) {
    Touch& touch = touches_[t.id];
    touch.position = t.position;
    touch.owner = t.world ? Owner::World : Owner::Canvas;
  }
  hasPrimary_ = c.hasPrimary;
  primary_ = c.primary;
  pointer_ = c.pointer;
  secondary_ = c.secondary;
  padDrop_ = c.padDrop;
  stick_ = c.stick;
}

void Input::begin(World& world, int64_t id, Vec2 at) {
  Touch t;
  t.position = at;
  if (partsStale_) parts_ = layoutCanvases(world, screen_);
  partsStale_ = false;
  if (const PlacedPart* hit = partAt(parts_, at)) {
    CanvasPart* part = hit->part;
    t.owner = Owner::Canvas;
    if (auto* button = dynamic_cast<CanvasButton*>(part)) {
      // Marked before the click, so that a second touch beginning in the same frame is tested
      // against a fresh layout and not against parts the click may have hidden.
      partsStale_ = true;
      touches_[id] = t;
      button->click();
      return;
    }
    // A second thumb on a held stick is swallowed.
    if (auto* stick = dynamic_cast<Joystick*>(part); stick && !stick->held()) {
      t.owner = Owner::Joystick;
      t.joystick = stick->object().ref();
      stick->press(at, hit->scale);
    }
    touches_[id] = t;
    return;
  }
  touches_[id] = t;
  // Only the first world touch of the frame sets beganAt_; later ones are tracked but do not move
  // it.
  if (!began_) {
    began_ = true;
    beganAt_ = at;
  }
  if (!hasPrimary_) {
    hasPrimary_ = true;
    primary_ = id;
  }
}

void Input::apply(World& world, const Event& e) {
  Vec2 at = e.normalized ? Vec2{e.position.x * screen_.x, e.position.y * screen_.y} : e.position;
  switch (e.kind) {
    case Event::Begin:
      if (e.touch == kMouse) pointer_ = at;
      if (touches_.count(e.touch)) return;  // a begin without an end: keep the first
      begin(world, e.touch, at);
      // A touch taken by the canvas hands over an empty reference, so it counts as a press outside
      // the text fields.
      textFocus_.press(touches_[e.touch].owner == Owner::World ? hitTest(at) : ObjectRef{});
      return;
    case Event::Move: {
      if (e.touch == kMouse) pointer_ = at;
      auto it = touches_.find(e.touch);
      if (it == touches_.end()) return;
      it->second.position = at;
      // The joystick is told only of moves by the touch that grabbed it, so a second finger on the
      // canvas cannot pull the knob.
      if (Joystick* j = joystickOf(it->second)) j->drag(at);
      return;
    }
    case Event::End: {
      auto it = touches_.find(e.touch);
      if (it == touches_.end()) return;
      if (Joystick* j = joystickOf(it->second)) j->release();
      touches_.erase(it);
      if (hasPrimary_ && primary_ == e.touch) {
        hasPrimary_ = false;
        // Another held world touch takes over as primary, the lowest id first because the map is
        // ordered: with fingers 1, 2 and 3 down, lifting 1 makes 2 the primary.
        for (const auto& [id, t] : touches_)
          if (t.owner == Owner::World) {
            hasPrimary_ = true;
            primary_ = id;
            break;
          }
      }
      return;
    }
    case Event::Key:
      if (e.down) textFocus_.key(e.code);
      if (e.repeat) return;
      if (e.down) {
        // Only a key that was not yet held counts as pressed, so a second down without an up is no
        // new press. A key pressed and released within one frame stays in pressed_ though it is no
        // longer held.
        if (held_.insert(e.code).second) pressed_.insert(e.code);
      } else {
        held_.erase(e.code);
      }
      return;
    case Event::Wheel:
      wheel_ += e.value;
      return;
    case Event::Secondary:
      secondary_ = e.down;
      return;
    case Event::Stick:
      (e.code == 0 ? stick_.x : stick_.y) = e.value;
      return;
    case Event::PadButton:
      if (e.code == kPadA) padDrop_ = e.down;
      // B is "back": in a fight it pauses as Start does, in the menu it closes
      // the newest window as Esc does.
      if ((e.code == kPadStart || e.code == kPadB) && e.down) padPause_ = true;
      if (e.down) padPressed_.insert(e.code);
      return;
    case Event::LostFocus:
      // The key-up may go to another window once focus is gone, so held keys and drop buttons are
      // let go here to keep them from sticking.
      held_.clear();
      secondary_ = false;
      padDrop_ = false;
      focusLost_ = true;
      return;
    case Event::Text:
      textFocus_.type(e.text);
      return;
  }
}

// Looks the joystick up afresh through its reference, so a touch whose stick was destroyed or is
// no longer live gives nullptr and not a stale pointer.
Joystick* Input::joystickOf(const Touch& t) const {
  if (t.owner != Owner::Joystick) return nullptr;
  Object* o = t.joystick.get();
  Joystick* j = o ? o->get<Joystick>() : nullptr;
  return j && j->isLive() ? j : nullptr;
}

bool Input::touchHeld() const {
  return hasPrimary_;
}

Vec2 Input::touchPosition() const {
  if (hasPrimary_)
    if (auto it = touches_.find(primary_); it != touches_.end()) return it->second.position;
  return pointer_;
}

float Input::axis(std::string_view name) const {
  // An override replaces keys, joystick and controller altogether, and is found before the name is
  // checked.
  if (auto it = overrides_.find(name); it != overrides_.end()) return it->second;
  bool horizontal = name == "Horizontal";
  if (!horizontal && name != "Vertical")
    throw MissingReference("no input axis \"" + std::string(name) +
                           "\" (there are Horizontal and Vertical)");
  auto key = [&](Action a) { return actionHeld(a) ? 1.0f : 0.0f; };
  float v =
      horizontal ? key(Action::Right) - key(Action::Left) : key(Action::Up) - key(Action::Down);
  for (const auto& [id, t] : touches_)
    if (Joystick* j = joystickOf(t)) v += horizontal ? j->value().x : j->value().y;
  // A radial dead zone, rescaled so the stick still reaches full deflection.
  float len = stick_.length();
  // With a dead zone of 0.2, a length of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5 in the same direction.
  // The test also keeps a centred stick from dividing by zero.
  if (len > kStickDeadZone) {
    Vec2 s = stick_ * (std::min(1.0f, (len - kStickDeadZone) / (1 - kStickDeadZone)) / len);
    v += horizontal ? s.x : -s.y;  // the stick's y grows downwards
  }
  // The sources are summed, so a key (1) plus a half-pushed stick (0.5) makes 1.5 and is cut to 1.
  return std::clamp(v, -1.0f, 1.0f);
}

bool Input::secondaryHeld() const {
  return !dropHeldBack_ && (secondary_ || padDrop_ || actionHeld(Action::Drop));
}

bool Input::actionHeld(Action action) const {
  for (Key key : bindings_.keys(action))
    if (keyHeld(key)) return true;
  return false;
}

bool Input::actionPressed(Action action) const {
  if (action == Action::Pause && padPause_) return true;
  for (Key key : bindings_.keys(action))
    if (keyPressed(key)) return true;
  return false;
}

// Throws when there is no camera, or before the first beginFrame has set the world; hitTest
// answers the same cases with an empty reference.
Vec2 Input::screenToWorld(Vec2 screen) const {
  Camera* camera = world_ ? Camera::findMain(*world_) : nullptr;
  if (!camera) throw MissingReference("no main camera to map a screen position into the world");
  return camera->screenToWorld(screen, screen_);
}

ObjectRef Input::hitTest(Vec2 screen) const {
  if (!hitTest_) return {};
  Camera* camera = world_ ? Camera::findMain(*world_) : nullptr;
  if (!camera) return {};
  return hitTest_(camera->screenToWorld(screen, screen_));
}

Object* touchedObject(World& world) {
  const Input* input = world.module<Input>();
  return input ? input->touchBeganOn().get() : nullptr;
}

}  // namespace engine
