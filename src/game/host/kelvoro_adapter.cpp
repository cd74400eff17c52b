/*
 * Passes ad, logout and policy requests to the host application by method name. The wrappers
 * differ only in the name and arguments they hand to CallPlatformFunc, which logs the name, finds
 * the world's HostModule and makes the call. Nothing is returned, so a caller learns of a failed
 * host call only from the log.
 */
#include "game/host/kelvoro_adapter.h"

#include "engine/core/world.h"
#include "engine/host/host_module.h"

namespace game {

void KelvoroAdapter::CallPlatformFunc(engine::World& world, const std::string& funcName,
                                      const std::vector<engine::HostArg>& args) {
  world.log().info("CallPlatformFunc:" + funcName);
  try {
    auto* hostModule = world.module<engine::HostModule>();
    // Thrown as a HostCallError so that a missing module ends in the same catch as a failed call.
    // Exceptions of other types still reach the caller.
    if (!hostModule) throw engine::HostCallError("no host application");
    hostModule->host().callVoid(funcName, args);
  } catch (const engine::HostCallError& e) {
    // The blank is a no-break space (U+00A0), as the host's log readers expect.
    world.log().error(std::string("callSdk\u00A0error:") + e.what());
  }
}

void KelvoroAdapter::ShowBanner(engine::World& world, int pos) {
  CallPlatformFunc(world, "ShowBanner", {engine::HostArg(pos)});
}
void KelvoroAdapter::HideBanner(engine::World& world) {
  CallPlatformFunc(world, "HideBanner", {});
}
// The host's method is called "ShowInterstitial", without the Ad of this wrapper.
void KelvoroAdapter::ShowInterstitialAd(engine::World& world) {
  CallPlatformFunc(world, "ShowInterstitial", {});
}
void KelvoroAdapter::ShowRewardVideoAd(engine::World& world) {
  CallPlatformFunc(world, "ShowRewardVideoAd", {});
}
void KelvoroAdapter::Logout(engine::World& world) {
  CallPlatformFunc(world, "Logout", {});
}
void KelvoroAdapter::ShowPrivacy(engine::World& world) {
  CallPlatformFunc(world, "ShowPrivacy", {});
}
void KelvoroAdapter::ShowAgreement(engine::World& world) {
  CallPlatformFunc(world, "ShowAgreement", {});
}

}  // namespace game
