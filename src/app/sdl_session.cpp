/*
 * Starts SDL with either the dummy video driver or a resizable window, and shuts it down in the
 * destructor. openWindow fits the settings' size to the first display before creating the window,
 * and rememberWindow later writes the window's state back into the settings. Both ways of opening
 * set initialised_, which decides whether the destructor calls SDL_Quit.
 */
#include "app/sdl_session.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "app/full_screen.h"

namespace app {

void fitWindowToDisplay(int& width, int& height, const SDL_Rect& usable) {
  // The minimum wins over the display: a kept width of 1920 becomes 1366 on a 1366 wide area, but
  // 320 on a 300 wide one.
  if (usable.w > 0) width = std::max(kMinWindowWidth, std::min(width, usable.w));
  if (usable.h > 0) height = std::max(kMinWindowHeight, std::min(height, usable.h));
}

SdlSession::~SdlSession() {
  // Closed by hand, since the member's own destructor runs only after this body, when SDL has
  // already quit.
  events_.close();
  if (window_) SDL_DestroyWindow(window_);
  if (initialised_) SDL_Quit();
}

void SdlSession::openHeadless() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  initialised_ = true;  // the runtime's renderer and fonts start SDL's parts themselves
}

bool SdlSession::openWindow(const Settings& settings, const std::string& mappingsFile,
                            std::string& error) {
  // Set before SDL_Init, so that a start failing partway still gets its SDL_Quit.
  initialised_ = true;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
    error =
        std::string("no display: run with --headless, or under xvfb-run (") + SDL_GetError() + ")";
    return false;
  }
  std::error_code ec;
  if (!mappingsFile.empty() && std::filesystem::is_regular_file(mappingsFile, ec) &&
      engine::DeviceEvents::addControllerMappings(mappingsFile) < 0)
    std::fprintf(stderr, "tetherfight: %s: cannot read the controller mappings: %s\n",
                 mappingsFile.c_str(), SDL_GetError());
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  int width = settings.windowWidth, height = settings.windowHeight;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) fitWindowToDisplay(width, height, usable);
  window_ = SDL_CreateWindow("Tetherfight", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, flags);
  if (!window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, kMinWindowWidth, kMinWindowHeight);
  // Opened at its windowed size, so that leaving full screen returns to it; the settings
  // keeper turns full screen on after the first frame.
  return true;
}

void SdlSession::rememberWindow(Settings& settings) const {
  if (!window_) return;
  settings.fullscreen = isFullscreen(window_);
  // Returning here keeps the last windowed size in the settings instead of the full-screen one.
  if (settings.fullscreen) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (w > 0 && h > 0) {
    settings.windowWidth = w;
    settings.windowHeight = h;
  }
}

}  // namespace app
