/*
 * Switches a window in and out of full screen, through SDL's desktop mode where a window manager
 * runs, otherwise by stripping the border and stretching the window over its display. The second
 * way sets no SDL full-screen flag, so covering() remembers such windows with their old place and
 * size. isFullscreen accepts either sign, and setFullscreen uses the map to choose how to go back.
 */
#include "app/full_screen.h"

#include <SDL_syswm.h>

#include <map>

#if defined(SDL_VIDEO_DRIVER_X11) && defined(TF_HAVE_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace app {
namespace {

// Where a window made to cover its display came from.
struct Windowed {
  int x = 0, y = 0, w = 0, h = 0;
};
std::map<SDL_Window*, Windowed>& covering() {
  static std::map<SDL_Window*, Windowed> windows;
  return windows;
}

// Whether something manages the window's screen (EWMH: the root window
// names the manager's check window). Other video systems always have one.
bool managed(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11) && defined(TF_HAVE_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  Display* display = info.info.x11.display;
  // True looks the atom up without creating it, so None means nobody has ever announced a manager.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                        XA_WINDOW, &type, &format, &count, &after, &data);
  const bool found = status == Success && data && count == 1;
  if (data) XFree(data);
  return found;
#else
  (void)window;
  return true;
#endif
}

}  // namespace

bool isFullscreen(SDL_Window* window) {
  if (!window) return false;
  // The desktop flag includes the bit of SDL's plain full-screen flag, so this test matches both
  // modes.
  return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0 ||
         covering().contains(window);
}

bool setFullscreen(SDL_Window* window, bool on) {
  if (!window) return false;
  // Also keeps a repeated "on" from saving the covering size over the windowed one.
  if (on == isFullscreen(window)) return on;
  auto& windows = covering();
  if (!on) {
    if (const auto it = windows.find(window); it != windows.end()) {
      // Copied, because erase destroys the entry.
      const Windowed was = it->second;
      windows.erase(it);
      SDL_SetWindowBordered(window, SDL_TRUE);
      SDL_SetWindowSize(window, was.w, was.h);
      SDL_SetWindowPosition(window, was.x, was.y);
    } else {
      SDL_SetWindowFullscreen(window, 0);
    }
    return isFullscreen(window);
  }
  if (managed(window)) {
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return isFullscreen(window);
  }
  SDL_Rect bounds;
  const int display = SDL_GetWindowDisplayIndex(window);
  // Gives up before anything about the window has changed.
  if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0) return false;
  Windowed was;
  SDL_GetWindowPosition(window, &was.x, &was.y);
  SDL_GetWindowSize(window, &was.w, &was.h);
  windows[window] = was;
  SDL_SetWindowBordered(window, SDL_FALSE);
  SDL_SetWindowPosition(window, bounds.x, bounds.y);
  SDL_SetWindowSize(window, bounds.w, bounds.h);
  return true;
}

}  // namespace app
