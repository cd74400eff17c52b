#pragma once
// Full screen for the game's window. Where a window manager carries it out,
// it is SDL's desktop full screen; a bare X server (no window manager, as
// under Xvfb or a kiosk) never answers that request, so SDL would draw at the
// display's size into the unchanged window and map clicks by a size the
// window does not have. There the window is instead made borderless at the
// display's bounds, which the server does at once, and given back its size,
// place and border when full screen ends: drawing and input follow the
// window's real size either way.
#include <SDL.h>

namespace app {

// Returns whether the window is full screen now.
bool setFullscreen(SDL_Window* window, bool on);
bool isFullscreen(SDL_Window* window);

}  // namespace app
