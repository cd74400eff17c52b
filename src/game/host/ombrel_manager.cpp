/*
 * Funnels many ad requests into a few host calls made through KelvoroAdapter. The interstitial
 * variants all end in one method and the banner variants in another, with unused arguments
 * ignored. A rewarded video has two halves: ShowReward stores the callbacks and asks the host,
 * then OnReward, which can be called by name, picks a callback from the result text.
 */
#include "game/host/ombrel_manager.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "game/host/kelvoro_adapter.h"

namespace game {

OmbrelManager* OmbrelManager::Instance(engine::World& world) {
  return world.instance<OmbrelManager>();
}

void OmbrelManager::awake() {
  world().claimFirstInstance(*this);
}

void OmbrelManager::ShowInterstitial() {
  world().log().info("OmbrelManager ShowInterstitial");
  KelvoroAdapter::ShowInterstitialAd(world());
}
void OmbrelManager::ShowInterstitial(float) {
  ShowInterstitial();
}
void OmbrelManager::ShowInterstitial(const std::vector<engine::Value>&) {
  ShowInterstitial();
}

void OmbrelManager::ShowNativeOrInter() {
  ShowInterstitial();
  world().log().info("OmbrelManager ShowNativeOrInter");
}

// Shows an ordinary interstitial: no reward callback is stored or run on this path.
void OmbrelManager::ShowNativeAdReward() {
  ShowInterstitial();
  world().log().info("OmbrelManager ShowNativeAdReward");
}

void OmbrelManager::ShowNativeInter() {
  ShowInterstitial();
}
void OmbrelManager::ShowNative(engine::ObjectRef, int) {
  ShowInterstitial();
}

void OmbrelManager::ShowBanner(int pos) {
  world().log().info("OmbrelManager ShowBanner");
  KelvoroAdapter::ShowBanner(world(), pos);
}
void OmbrelManager::ShowNativeBanner() {
  ShowBanner(0);
}
void OmbrelManager::ShowNativeAd(const std::vector<engine::Value>&) {
  ShowBanner(0);
}

void OmbrelManager::HideBanner() {
  world().log().info("OmbrelManager HideBanner");
  KelvoroAdapter::HideBanner(world());
}
void OmbrelManager::HideNativeAd(const std::vector<engine::Value>&) {
  HideBanner();
}
void OmbrelManager::HideNative(engine::ObjectRef) {
  HideBanner();
}

void OmbrelManager::ShowReward(Action completed, Action rewardFailed) {
  world().log().info("OmbrelManager ShowReward");
  // An empty callback keeps what an earlier request stored.
  if (completed) videoCallback = std::move(completed);
  // Each callback is kept on its own, so a request that brings only completed leaves an earlier
  // failure callback in place.
  if (rewardFailed) videoCallbackFailed = std::move(rewardFailed);
  KelvoroAdapter::ShowRewardVideoAd(world());
}
void OmbrelManager::ShowReward(int, Action completed, Action rewardFailed) {
  ShowReward(std::move(completed), std::move(rewardFailed));
}
void OmbrelManager::ShowRewardVideoAd() {
  // With both empty, the result goes to the callbacks that earlier requests stored, if there are
  // any.
  ShowReward(nullptr, nullptr);
}

void OmbrelManager::LoadInterstitial() {
  // Only logs and asks nothing of the host; the Show methods here do not depend on it.
  world().log().info("OmbrelManager LoadInterstitial");
}
void OmbrelManager::LoadRewardVideoAd() {
  world().log().info("OmbrelManager LoadRewardVideoAd");
}
void OmbrelManager::ChangeBtnPositionWithBanner(std::string) {}

void OmbrelManager::OnReward(std::string result) {
  // Logged before the result is read, so this line appears for "0" and for an empty result too.
  world().log().info("OmbrelManagerLog CallBack:SuccessReward");
  if (result.empty()) return;
  // The callback stays stored: a second "1" runs it again.
  if (result == "1") {
    if (videoCallback) videoCallback();
  } else if (result == "0") {
    if (videoCallbackFailed) videoCallbackFailed();
  }
}

void OmbrelManager::OnLoginFinish(std::string) {}

void OmbrelManager::Logout() {
  // Clears the whole store, not just login data, so saved progress kept there goes as well.
  world().store().eraseAll();  // durable at once, before the host hears of it
  KelvoroAdapter::Logout(world());
}

void OmbrelManager::describe(engine::TypeBuilder<OmbrelManager>& b) {
  using OM = OmbrelManager;
  // ShowInterstitial is overloaded, so the cast names the version without arguments. ShowReward is
  // not listed, which leaves ShowRewardVideoAd as the way to request a rewarded video by name.
  b.op("ShowInterstitial", static_cast<void (OM::*)()>(&OM::ShowInterstitial))
      .op("ShowNativeOrInter", &OM::ShowNativeOrInter)
      .op("ShowNativeAdReward", &OM::ShowNativeAdReward)
      .op("ShowNativeInter", &OM::ShowNativeInter)
      .op("ShowBanner", &OM::ShowBanner)
      .op("ShowNativeBanner", &OM::ShowNativeBanner)
      .op("HideBanner", static_cast<void (OM::*)()>(&OM::HideBanner))
      .op("ShowRewardVideoAd", &OM::ShowRewardVideoAd)
      .op("LoadInterstitial", &OM::LoadInterstitial)
      .op("LoadRewardVideoAd", &OM::LoadRewardVideoAd)
      .op("ChangeBtnPositionWithBanner", &OM::ChangeBtnPositionWithBanner)
      .op("OnReward", &OM::OnReward)
      .op("OnLoginFinish", &OM::OnLoginFinish)
      .op("Logout", &OM::Logout);
}

}  // namespace game
