#pragma once
// assets/settings.json: what the game fixes nowhere else (window size, the ad
// behaviour on desktop, the host's names, addresses).
#include <filesystem>
#include <string>

namespace app {

struct Settings {
  int windowWidth = 1280;
  int windowHeight = 720;
  std::string ads = "interactive";
  std::string adServiceObject = "AdService";
  std::string hostPlayerClass;
  std::string socialPage;
  std::string reachabilityAddress;
  bool checkInternet = true;  // the menu's reachability check; headless runs never make it
  float interstitialEverySeconds = 60;  // at most one interstitial card per this, in real time
};

// Throws std::runtime_error naming the file and the field when it is malformed.
Settings loadSettings(const std::filesystem::path& file);

}  // namespace app
