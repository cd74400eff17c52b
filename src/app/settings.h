#pragma once
// assets/settings.json: what the game fixes nowhere else (window size, the ad
// behaviour on desktop, the host's names, addresses, the keys). The player's
// own settings.json, beside the profile, changes the window and the keys; the
// shipped file stays read-only.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/input/key_bindings.h"

namespace app {

// The window sizes a settings file may ask for, in pixels; the window cannot
// be made smaller either, so a size the game remembers is always one of them.
inline constexpr int kMinWindowWidth = 320;
inline constexpr int kMinWindowHeight = 200;
inline constexpr int kMaxWindowSide = 16384;

struct Settings {
  int windowWidth = 1280;
  int windowHeight = 720;
  bool fullscreen = false;
  float effectsVolume = 1;  // 0..1: every sound but the music
  float musicVolume = 1;    // 0..1: the looping tracks
  std::string ads = "desktop";
  std::string adServiceObject = "AdService";
  std::string hostPlayerClass;
  std::string socialPage;
  std::string reachabilityAddress;
  bool checkInternet = true;  // the menu's reachability check; headless runs never make it
  float interstitialEverySeconds = 60;  // at most one interstitial card per this, in real time
  // Action ("left", "drop", ...) -> SDL key names; actions left out keep the defaults.
  std::map<std::string, std::vector<std::string>> keys;
  // The player's reach: the language ("" for the device's, else a code such
  // as "ru"; it names a catalogue po/<language>.po, so only letters and one
  // "_" pass), the palette of the weapon tiers and health bars, and the
  // interface scale in percent.
  std::string language;
  std::string palette = "standard";  // or "colourBlind"
  int interfaceScale = 100;
};

inline constexpr int kMinInterfaceScale = 90;
inline constexpr int kMaxInterfaceScale = 150;

// "ru", "pt_BR": two or three lower-case letters, perhaps "_" and two capitals.
bool languageCode(const std::string& code);

// Read through the engine's JSON reader, so comments are allowed. Throws
// std::runtime_error with one line naming the file and the place
// ("file:line:column" for the text, the JSON path and field for a value) when
// it is malformed: the shipped file is ours.
Settings loadSettings(const std::filesystem::path& file);

// The player's settings over the shipped ones: window size, fullscreen, the
// volumes, keys, language, palette and interface size. A missing file changes
// nothing. A damaged one is one returned line: a file that is not valid JSON
// changes nothing, and one with values of the wrong kind or out of bounds (a
// window side, a volume past 1, an unknown key name) keeps what else it holds
// (the window's two sides count as one size). Either is kept aside as
// <file>.damaged-<date>, never written over. One that cannot be read (no
// permission, not a regular file) is left where it is, with its line. Empty
// when all is well.
std::string applyUserSettings(Settings& settings, const std::filesystem::path& file);

// Writes the player's part of settings to file (its folder made when
// missing), replacing it whole or not at all; false with a line in error.
bool saveUserSettings(const Settings& settings, const std::filesystem::path& file,
                      std::string& error);

// The keys of settings.keys over the default ones.
engine::KeyBindings keyBindings(const Settings& settings);

// Every action's keys of bindings, written into settings.keys.
void keepKeys(Settings& settings, const engine::KeyBindings& bindings);

// The player's settings file: settings.json beside the profile file.
std::filesystem::path userSettingsPath(const std::filesystem::path& profile);

}  // namespace app
