/*
 * Maps one SDL event to one DeviceEvent without keeping any state between calls. translateSdlEvent
 * picks the case by type, and the helpers above it fill in what mouse and window events share. An
 * event with no counterpart comes back default-made, with kind None, which a polling caller can
 * skip.
 */
#include "engine/platform/sdl_events.h"

#include <SDL_video.h>

#include <algorithm>

namespace engine {
namespace {

using Kind = DeviceEvent::Kind;

DeviceEvent of(Kind kind) {
  DeviceEvent e;
  e.kind = kind;
  return e;
}

// The pointer's window in its own pixels; zero when there is none (tests,
// headless runs), and the position is then taken as the frame's.
DeviceEvent pointer(Kind kind, Uint32 windowId, int x, int y) {
  DeviceEvent e = of(kind);
  e.position = {static_cast<float>(x), static_cast<float>(y)};
  if (SDL_Window* w = windowId ? SDL_GetWindowFromID(windowId) : nullptr) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    // A window without a usable size leaves e.window as it was made, so a later division by it
    // never meets a half-set pair.
    if (ww > 0 && wh > 0) e.window = {static_cast<float>(ww), static_cast<float>(wh)};
  }
  return e;
}

DeviceEvent button(const SDL_MouseButtonEvent& b, bool down) {
  DeviceEvent e = pointer(down ? Kind::MouseDown : Kind::MouseUp, b.windowID, b.x, b.y);
  e.button = b.button == SDL_BUTTON_LEFT    ? DeviceEvent::Button::Left
             : b.button == SDL_BUTTON_RIGHT ? DeviceEvent::Button::Right
                                            : DeviceEvent::Button::Other;
  // SDL can also report a finger as a mouse; the mark lets a reader tell such an echo from a real
  // button and not count one touch twice.
  e.fromTouch = b.which == SDL_TOUCH_MOUSEID;
  return e;
}

DeviceEvent window(const SDL_WindowEvent& w) {
  if (w.event == SDL_WINDOWEVENT_EXPOSED) return of(Kind::Exposed);
  if (w.event == SDL_WINDOWEVENT_FOCUS_LOST) return of(Kind::FocusLost);
  return {};
}

}  // namespace

DeviceEvent translateSdlEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      return of(Kind::Quit);
    case SDL_WINDOWEVENT:
      return window(e.window);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return button(e.button, e.type == SDL_MOUSEBUTTONDOWN);
    case SDL_MOUSEMOTION: {
      DeviceEvent m = pointer(Kind::MouseMove, e.motion.windowID, e.motion.x, e.motion.y);
      m.fromTouch = e.motion.which == SDL_TOUCH_MOUSEID;
      return m;
    }
    case SDL_MOUSEWHEEL: {
      DeviceEvent w = of(Kind::Wheel);
      // A flipped wheel reports its values with the opposite sign, so they are turned back: a
      // flipped preciseY of -1.5 gives 1.5.
      w.value = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
      return w;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      DeviceEvent f = of(e.type == SDL_FINGERDOWN ? Kind::FingerDown
                         : e.type == SDL_FINGERUP ? Kind::FingerUp
                                                  : Kind::FingerMove);
      f.finger = e.tfinger.fingerId;
      // SDL gives finger positions as fractions of the window, 0 to 1, not in pixels as for the
      // mouse, so no window size is looked up here.
      f.position = {e.tfinger.x, e.tfinger.y};
      return f;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      DeviceEvent k = of(e.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp);
      k.key = e.key.keysym.scancode;
      k.repeat = e.key.repeat != 0;
      return k;
    }
    case SDL_TEXTINPUT: {
      DeviceEvent t = of(Kind::Text);
      t.text = e.text.text;
      return t;
    }
    case SDL_CONTROLLERAXISMOTION: {
      // Just the left stick is passed on; the right stick and the triggers end as None.
      if (e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX && e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY)
        return {};
      DeviceEvent s = of(Kind::Stick);
      s.axis = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? 0 : 1;
      // The axis runs from -32768 to 32767, so dividing by 32767 gives exactly 1 at one end and
      // slightly below -1 at the other, which the max brings back to -1.
      s.value = std::max(-1.0f, static_cast<float>(e.caxis.value) / 32767.0f);
      return s;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      DeviceEvent b = of(e.type == SDL_CONTROLLERBUTTONDOWN ? Kind::PadDown : Kind::PadUp);
      b.key = e.cbutton.button;
      return b;
    }
    default:
      return {};
  }
}

}  // namespace engine
