#pragma once
// The real menu and story scenes in the headless harness, on a set clock, for
// the chests and the daily, weekly and in-fight rewards. The ads are off
// unless a test asks for watched or skipped videos.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/parse.h"
#include "game/fight/main_config.h"
#include "game/profile/keys.h"
#include "game/profile/weapon_items.h"
#include "support/harness.h"

namespace reward_testing {

constexpr int kSecond = 60;  // frames
// A Saturday in March; only the day of the month matters to the rewards.
constexpr engine::LocalTime kToday{2026, 3, 14, 12, 0, 0};

// Tests run once with the videos watched and once with them skipped.
inline const auto kWatchedAndSkipped =
    ::testing::Values(engine::AdPolicy::Watch, engine::AdPolicy::Skip);
inline std::string videoName(const ::testing::TestParamInfo<engine::AdPolicy>& p) {
  return p.param == engine::AdPolicy::Watch ? "Watched" : "Skipped";
}

inline support::HarnessConfig withAds(engine::AdPolicy ads) {
  support::HarnessConfig c;
  c.ads = ads;
  return c;
}

class RewardTest : public ::testing::Test {
 protected:
  explicit RewardTest(engine::AdPolicy ads = engine::AdPolicy::Off) : h(withAds(ads)) {
    h.clock().set(kToday);
  }

  // No component step of ours may have failed on the way.
  void TearDown() override {
    EXPECT_EQ(h.world().totalFailures(), 0) << support::failureSummary(h.world());
  }

  engine::Store& store() { return h.runtime().store(); }
  int today() { return h.clock().dayOfMonth(); }

  // A profile past its first start with the starting weapon, today's
  // calendar and bundle already had.
  void existingProfile() {
    support::writeExistingProfile(store());
    store().setInt(game::keys::kWeekDay4, today());
    store().setInt(game::keys::kDailyRew5, today());
  }
  void load(const std::string& scene) {
    ASSERT_TRUE(h.load(scene));
    h.step(2);
  }
  void seconds(float s) { h.step(static_cast<int>(s * kSecond)); }
  // A press on the object, then a frame for the scene to answer it.
  void press(std::string_view name) { press(h.find(name)); }
  void press(const engine::Object& o) {
    h.tap(o);
    h.step(1);
  }
  // The free chest button under one of the shop's holders, or nullptr.
  engine::Object* chestButton(std::string_view holder) {
    engine::Object* o = h.world().tryFind(holder).get();
    return o ? o->child("b_shopItem") : nullptr;
  }

  // The weapon numbers of the owned items, oldest first.
  std::vector<int> ownedWeapons() {
    std::vector<int> out;
    for (const std::string& key : game::listedKeys(store().getString(game::keys::kItems))) {
      const std::string record = store().getString(key);
      out.push_back(engine::parseInt(record.substr(0, record.find(';'))));
    }
    return out;
  }

  // Every opponent of the fight falls at once; the controller declares the
  // victory.
  void winTheFight() {
    game::MainConfig& match = game::requireMainConfig(h.world());
    for (int round = 0; round < 10 && !match.gameEnd; ++round) {
      support::knockOutBots(h.world());
      h.step(kSecond / 4);
    }
    ASSERT_TRUE(match.gameEnd) << "no victory in " << h.world().sceneName();
  }

  support::Harness h;
};

}  // namespace reward_testing
