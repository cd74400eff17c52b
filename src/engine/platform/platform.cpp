/*
 * Keeps settings and requests as plain values between the game and the app, and hands addresses
 * and the language question to SDL. A full screen request is a latch: requestFullscreen sets it,
 * takeFullscreenRequest clears it, and several requests before one take leave just the last value.
 */
#include "engine/platform/platform.h"

#include <SDL_locale.h>
#include <SDL_misc.h>

#include <utility>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

Platform::Platform(Log& log, bool hasWindow) : log_(log), hasWindow_(hasWindow) {}

Platform& Platform::of(const World& world) {
  if (Platform* p = world.module<Platform>()) return *p;
  throw MissingReference("this run has no platform module");
}

std::string Platform::setting(std::string_view name) const {
  auto it = settings_.find(name);
  return it == settings_.end() ? std::string() : it->second;
}

void Platform::setSetting(std::string name, std::string value) {
  settings_.insert_or_assign(std::move(name), std::move(value));
}

void Platform::openUrl(const std::string& url) {
  if (!hasWindow_) {
    log_.info("open " + url);
    return;
  }
  if (SDL_OpenURL(url.c_str()) != 0) log_.info("open " + url + " failed: " + SDL_GetError());
}

std::string Platform::language() const {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return {};
  std::string first = locales[0].language ? locales[0].language : "";
  // The language is copied into first beforehand, since SDL frees its strings together with the
  // array.
  SDL_free(locales);
  return first;
}

void Platform::requestFullscreen(bool on) {
  fullscreen_ = on;
  fullscreenRequested_ = true;
  // A full screen change also counts as a changed setting, so the app learns of it through
  // takeSettingsChanged as well.
  settingsChanged_ = true;
}

bool Platform::takeFullscreenRequest(bool& on) {
  if (!fullscreenRequested_) return false;
  fullscreenRequested_ = false;
  on = fullscreen_;
  return true;
}

}  // namespace engine
