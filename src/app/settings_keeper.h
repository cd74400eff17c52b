#pragma once
// The player's settings while the game runs: the volumes, keys and full
// screen are put into the runtime at the start; a change made in the game's
// settings window (reported through engine::Platform) reaches the window at
// once and settings.json after the frame, and the window's size is kept at
// the end. Without a settings file (a profile in memory) nothing is written.
#include <SDL.h>

#include <filesystem>

#include "app/settings.h"

namespace app {

class Runtime;
class SdlSession;

class SettingsKeeper {
 public:
  SettingsKeeper(Runtime& runtime, SDL_Window* window, Settings settings,
                 std::filesystem::path file);

  // F11: full screen on or off, as the settings window's switch does.
  void toggleFullscreen();
  // Takes up what the frame changed; a file that cannot be written is one line.
  void afterFrame();
  // The window's size and full screen, kept for the next start when they changed.
  void atExit(const SdlSession& sdl);

  const Settings& settings() const { return now_; }

 private:
  void setFullscreen(bool on);
  void save();

  Runtime& runtime_;
  SDL_Window* window_;
  Settings now_;
  std::filesystem::path file_;
  // Full screen kept from the last run waits for the first frame: a bare X server does not
  // move a window that was mapped a moment ago, so the picture would sit off its corner.
  bool fullscreenAtStart_ = false;
};

}  // namespace app
