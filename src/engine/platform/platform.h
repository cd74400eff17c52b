#pragma once
// What the game asks of the device beyond drawing, input and sound: the
// settings the app hands in (addresses, pages), the browser, the preferred
// language. Components find it with world().module<Platform>(); they never
// call SDL for these themselves.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/module.h"

namespace engine {

class Log;
class World;

class Platform final : public Module {
 public:
  // Without a window (headless runs, tests) the browser is never opened:
  // openUrl writes a log line instead.
  Platform(Log& log, bool hasWindow);
  // The world's platform module; MissingReference when the run has none.
  static Platform& of(const World& world);

  // A text setting by name ("socialPage", "reachabilityAddress", ...); "" when unset.
  std::string setting(std::string_view name) const;
  void setSetting(std::string name, std::string value);

  // The device's browser on url (SDL_OpenURL, which starts no shell); headless:
  // the log line "open " + url. A browser that cannot start is one log line.
  void openUrl(const std::string& url);

  // The first preferred language of the device ("en", "ru"); "" when it names none.
  std::string language() const;

  // The fights kept to be watched again, newest first, as the app lists them.
  struct KeptFight {
    std::string scene;
    std::string result;  // "victory", "defeat" or "unfinished"
    double seconds = 0;  // real seconds of the fight
    std::string date;    // "2027-01-03 21:30"
    std::string file;
  };
  void setKeptFights(std::vector<KeptFight> fights) { keptFights_ = std::move(fights); }
  const std::vector<KeptFight>& keptFights() const { return keptFights_; }
  // The game asks to watch a kept fight; the app takes the request after the frame.
  void requestWatch(std::string file) { watch_ = std::move(file); }
  std::string takeWatchRequest() { return std::exchange(watch_, {}); }

  // Full screen as the player last chose it. A settings window asks for a
  // change with requestFullscreen; the app takes the request up after the
  // frame and reports the window's real state back with setFullscreen.
  bool fullscreen() const { return fullscreen_; }
  void setFullscreen(bool on) { fullscreen_ = on; }
  void requestFullscreen(bool on);
  bool takeFullscreenRequest(bool& on);

  // The player changed a setting the app keeps (the volumes, the keys, full
  // screen): the app writes the player's settings file after the frame.
  void settingsChanged() { settingsChanged_ = true; }
  bool takeSettingsChanged() { return std::exchange(settingsChanged_, false); }

  // The player asked to leave the game (the quit question's yes): the app
  // ends the run after the frame, as closing the window would.
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  Log& log_;
  bool hasWindow_;
  std::map<std::string, std::string, std::less<>> settings_;
  std::vector<KeptFight> keptFights_;
  std::string watch_;

  bool fullscreen_ = false;
  bool fullscreenRequested_ = false;
  bool settingsChanged_ = false;
  bool quitRequested_ = false;
};

}  // namespace engine
