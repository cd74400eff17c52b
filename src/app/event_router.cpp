#include "app/event_router.h"

#include "app/runtime.h"

namespace app {
namespace {

// A window position as a fraction of the window, which the host's rectangles
// use; without a window (tests, headless runs) as a fraction of the frame.
engine::Vec2 normalized(Runtime& runtime, const engine::DeviceEvent& e) {
  const engine::Vec2 size =
      e.window.x > 0 && e.window.y > 0 ? e.window : runtime.input().screenSize();
  return {e.position.x / size.x, e.position.y / size.y};
}

}  // namespace

Route routeEvent(Runtime& runtime, const engine::DeviceEvent& e) {
  using Kind = engine::DeviceEvent::Kind;
  if (e.kind == Kind::Quit) return Route::Quit;
  engine::SimulatedHost& host = runtime.host();
  // A finger also arrives as a synthesized mouse click: the finger event counts.
  if (e.kind == Kind::MouseDown && e.button == engine::DeviceEvent::Button::Left && !e.fromTouch &&
      host.tap(normalized(runtime, e)))
    return Route::Ads;
  if (e.kind == Kind::FingerDown && host.tap(e.position)) return Route::Ads;
  const bool release = e.kind == Kind::MouseUp || e.kind == Kind::FingerUp || e.kind == Kind::KeyUp;
  // What arrives in a card's first moments was meant for the game under it.
  if (host.blocksInput() && !host.inGrace() && !release) return Route::Held;
  runtime.input().handleEvent(e);
  return Route::Input;
}

}  // namespace app
