#pragma once
// What a watched rewarded video grants. A caller names the outcome first,
// then asks the ad service for a video whose completion runs RewardCallBack,
// which grants the named outcome once and forgets the name.
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace game {

// The outcome names callers pass to setRewardName.
namespace outcomes {
inline constexpr std::string_view kDailyWeaponChest = "daily_weapon_chest";
inline constexpr std::string_view kDailyResourceChest = "daily_resource_chest";
inline constexpr std::string_view kDailyRunesChest = "daily_runes_chest";
inline constexpr std::string_view kDailyGemChest = "daily_gem_chest";
inline constexpr std::string_view kReceiveGameWeapon = "receive_game_weapon";
inline constexpr std::string_view kReceiveRevive = "receive_revive";
inline constexpr std::string_view kDailyReward = "daily_reward";
inline constexpr std::string_view kGetResourcesPlaymode = "get_resources_playmode";
inline constexpr std::string_view kGetScrollPlaymode = "get_scroll_playmode";
inline constexpr std::string_view kFreeSpeen = "free_speen";
}  // namespace outcomes

class RewardCallback : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<RewardCallback>& b);

  static RewardCallback* Instance(engine::World& world);

  // The outcome asked for last; empty when none is pending. Kept on the
  // instance, which lives for the whole run.
  std::string rewardName;

  void awake() override;
  void setRewardName(std::string name);
  // Grants the pending outcome and clears the name. A missing scene object
  // ends it early with the name still pending.
  void RewardCallBack();
};

// Names the outcome and asks the ad service for a rewarded video whose
// completion grants it; the three steps every rewarded offer takes.
void offerRewardedVideo(engine::World& world, std::string_view rewardName);

}  // namespace game
