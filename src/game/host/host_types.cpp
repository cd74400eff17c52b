// Registers the host services: the ad service, the outcome dispatcher and the
// pieces that stage rewarded offers.
#include "engine/core/type_registry.h"
#include "game/host/ads_go.h"
#include "game/host/check_reward_stat.h"
#include "game/host/ombrel_manager.h"
#include "game/host/reward_callback.h"
#include "game/host/reward_revive.h"
#include "game/host/show_message.h"

namespace game {

void registerHostTypes() {
  using OM = OmbrelManager;
  engine::types().add<OM>("OmbrelManager", [](engine::TypeBuilder<OM>& b) {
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
  });
  engine::types().add<RewardCallback>("RewardCallback", [](auto& b) {
    b.op("setRewardName", &RewardCallback::setRewardName)
        .op("RewardCallBack", &RewardCallback::RewardCallBack);
  });
  engine::types().add<rewardRevive>("rewardRevive", [](auto& b) {
    b.op("DoScript", &rewardRevive::DoScript).looksUp({"ButtonPause"});
  });
  engine::types().add<CheckRewardStat>("CheckRewardStat");
  engine::types().add<ads_go>("ads_go", [](auto& b) {
    b.field("redirectToScene", &ads_go::redirectToScene)
        .field("rewardReady", &ads_go::rewardReady)
        .field("loads", &ads_go::loads);
  });
  engine::types().add<ShowMessage>("ShowMessage", [](auto& b) {
    b.field("textManager", &ShowMessage::textManager)
        .field("backgroundTransform", &ShowMessage::backgroundTransform)
        .op("Message", &ShowMessage::Message);
  });
}

}  // namespace game
