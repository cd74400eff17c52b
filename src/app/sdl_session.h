#pragma once
// SDL for a run with a window: video and game controllers, the window, the
// player's controller mappings. Whatever was opened is closed again when the
// session ends, on every way out of a run.
#include <SDL.h>

#include <string>

#include "app/settings.h"
#include "engine/platform/device_events.h"

namespace app {

// The window's size for a display's usable area: the kept size, made smaller
// (never below the smallest window) where it would not fit, so a window kept
// from a larger screen, or the default on a small one, is never cut off.
void fitWindowToDisplay(int& width, int& height, const SDL_Rect& usable);

class SdlSession {
 public:
  SdlSession() = default;
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  ~SdlSession();

  // Only the dummy video driver: no window, no sound, no controllers.
  void openHeadless();
  // The window at the settings' size (full screen when they say so); the
  // mappings file is loaded when it exists. False with one line in error.
  bool openWindow(const Settings& settings, const std::string& mappingsFile, std::string& error);

  SDL_Window* window() const { return window_; }
  // The window's and devices' events (the controllers close before SDL quits).
  engine::DeviceEvents& events() { return events_; }
  // What is worth keeping of the window for the next start: its size when not
  // full screen, and whether it is.
  void rememberWindow(Settings& settings) const;

 private:
  bool initialised_ = false;
  SDL_Window* window_ = nullptr;
  engine::DeviceEvents events_;
};

}  // namespace app
