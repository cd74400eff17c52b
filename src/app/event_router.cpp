#include "app/event_router.h"

#include <SDL_video.h>

#include "app/runtime.h"

namespace app {
namespace {

// A window position as a fraction of the window, which the host's rectangles
// use; without a window (tests, headless runs) as a fraction of the frame.
engine::Vec2 normalized(Runtime& runtime, Uint32 windowId, int x, int y) {
  engine::Vec2 size = runtime.input().screenSize();
  if (SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w > 0 && h > 0) size = {static_cast<float>(w), static_cast<float>(h)};
  }
  return {static_cast<float>(x) / size.x, static_cast<float>(y) / size.y};
}

}  // namespace

Route routeEvent(Runtime& runtime, const SDL_Event& e) {
  if (e.type == SDL_QUIT) return Route::Quit;
  engine::SimulatedHost& host = runtime.host();
  // A finger also arrives as a synthesized mouse click: the finger event counts.
  if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT &&
      e.button.which != SDL_TOUCH_MOUSEID &&
      host.tap(normalized(runtime, e.button.windowID, e.button.x, e.button.y)))
    return Route::Ads;
  if (e.type == SDL_FINGERDOWN && host.tap({e.tfinger.x, e.tfinger.y})) return Route::Ads;
  const bool release = e.type == SDL_MOUSEBUTTONUP || e.type == SDL_FINGERUP || e.type == SDL_KEYUP;
  if (host.blocksInput() && !release) return Route::Held;
  runtime.input().handleEvent(e);
  return Route::Input;
}

}  // namespace app
