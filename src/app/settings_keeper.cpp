/*
 * Moves the settings both ways between their record, the runtime and the window. Construction
 * pushes the stored values into input, audio and platform; from then on the runtime holds the live
 * values, and afterFrame() copies them back into now_ and writes the file when the platform
 * reports a change. Full screen requests pass through the platform and are carried out in
 * afterFrame().
 */
#include "app/settings_keeper.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "app/full_screen.h"
#include "app/runtime.h"
#include "app/sdl_session.h"
#include "engine/audio/audio_source.h"
#include "engine/render/canvas.h"

namespace app {

SettingsKeeper::SettingsKeeper(Runtime& runtime, SDL_Window* window, Settings settings,
                               std::filesystem::path file)
    : runtime_(runtime), window_(window), now_(std::move(settings)), file_(std::move(file)) {
  runtime_.input().setBindings(keyBindings(now_));
  runtime_.audio().setEffectsVolume(now_.effectsVolume);
  runtime_.audio().setMusicVolume(now_.musicVolume);
  fullscreenAtStart_ = window_ && now_.fullscreen;
  // With a window the platform is told what the window is, not what the settings ask for; the
  // stored wish waits in fullscreenAtStart_.
  runtime_.platform().setFullscreen(window_ ? isFullscreen(window_) : now_.fullscreen);
  runtime_.platform().setSetting("palette", now_.palette);
  runtime_.platform().setSetting("interfaceScale", std::to_string(now_.interfaceScale));
}

void SettingsKeeper::toggleFullscreen() {
  engine::Platform& platform = runtime_.platform();
  // This only files a request, which afterFrame() picks up.
  platform.requestFullscreen(!platform.fullscreen());
}

void SettingsKeeper::setFullscreen(bool on) {
  if (!window_) return;
  // A refused switch leaves the settings' switch showing what the window is.
  runtime_.platform().setFullscreen(app::setFullscreen(window_, on));
}

void SettingsKeeper::afterFrame() {
  engine::Platform& platform = runtime_.platform();
  // The exchange clears the flag as it reads it, so the stored full screen is applied once.
  if (std::exchange(fullscreenAtStart_, false)) setFullscreen(true);
  bool full = false;
  if (platform.takeFullscreenRequest(full)) setFullscreen(full);
  if (!platform.takeSettingsChanged()) return;
  now_.fullscreen = platform.fullscreen();
  now_.effectsVolume = runtime_.audio().effectsVolume();
  now_.musicVolume = runtime_.audio().musicVolume();
  keepKeys(now_, runtime_.input().bindings());
  const std::string palette = platform.setting("palette");
  if (palette == "standard" || palette == "colourBlind") now_.palette = palette;
  // atoi gives 0 for text that holds no number; a value outside the limits leaves the old scale in
  // place.
  const int scale = std::atoi(platform.setting("interfaceScale").c_str());
  if (scale >= kMinInterfaceScale && scale <= kMaxInterfaceScale) now_.interfaceScale = scale;
  // The setting is a percentage: 100 becomes a factor of 1.0.
  engine::Canvas::setInterfaceScale(static_cast<float>(now_.interfaceScale) / 100);
  engine::refreshVolumes(runtime_.world());
  save();
}

void SettingsKeeper::atExit(const SdlSession& sdl) {
  Settings before = now_;
  sdl.rememberWindow(now_);
  if (now_.windowWidth == before.windowWidth && now_.windowHeight == before.windowHeight &&
      now_.fullscreen == before.fullscreen)
    return;
  save();
}

void SettingsKeeper::save() {
  if (file_.empty()) return;
  std::string error;
  if (!saveUserSettings(now_, file_, error))
    std::fprintf(stderr, "tetherfight: %s\n", error.c_str());
}

}  // namespace app
