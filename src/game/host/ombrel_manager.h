#pragma once
// The ad service: the one object through which game code asks the host for
// interstitials, banners and rewarded videos, and which receives the host's
// answer. The first instance wins and survives scene loads; a later copy
// destroys its own object.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/value.h"

namespace engine {
class World;
}

namespace game {

class OmbrelManager : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<OmbrelManager>& b);

  using Action = std::function<void()>;

  // The live instance of this world, or nullptr.
  static OmbrelManager* Instance(engine::World& world);

  void awake() override;

  void ShowInterstitial();
  void ShowInterstitial(float f);
  void ShowInterstitial(const std::vector<engine::Value>& args);
  void ShowNativeOrInter();
  void ShowNativeAdReward();
  void ShowNativeInter();
  void ShowNative(engine::ObjectRef o, int i);
  void ShowBanner(int pos);
  void ShowNativeBanner();
  void ShowNativeAd(const std::vector<engine::Value>& args);
  void HideBanner();
  void HideNativeAd(const std::vector<engine::Value>& args);
  void HideNative(engine::ObjectRef o);
  void ShowReward(Action completed, Action rewardFailed);
  void ShowReward(int i, Action completed, Action rewardFailed);
  void ShowRewardVideoAd();
  void LoadInterstitial();
  void LoadRewardVideoAd();
  void ChangeBtnPositionWithBanner(std::string s);
  void OnReward(std::string result);
  void OnLoginFinish(std::string ret);
  void Logout();

  // The callback pair of the last rewarded request that passed non-empty ones.
  // Kept on the instance, which lives for the whole run.
  Action videoCallback;
  Action videoCallbackFailed;
};

}  // namespace game
