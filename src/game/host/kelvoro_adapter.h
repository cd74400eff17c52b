#pragma once
// The bridge to the host application: calls a named void method of the host's
// current activity with boxed arguments and turns any failure into one error
// line. It keeps no state of its own: the host's class handle and activity are
// cached by the engine's host (see engine/host).
#include <string>
#include <vector>

#include "engine/host/host.h"

namespace engine {
class World;
}

namespace game {

class KelvoroAdapter {
 public:
  KelvoroAdapter() = delete;

  static void CallPlatformFunc(engine::World& world, const std::string& funcName,
                               const std::vector<engine::HostArg>& args);
  static void ShowBanner(engine::World& world, int pos);
  static void HideBanner(engine::World& world);
  static void ShowInterstitialAd(engine::World& world);
  static void ShowRewardVideoAd(engine::World& world);
  static void Logout(engine::World& world);
  static void ShowPrivacy(engine::World& world);
  static void ShowAgreement(engine::World& world);
};

}  // namespace game
