#pragma once
// The real menu scene in the headless harness, on a fresh profile, with ads
// that show nothing (so no card holds the input back), tapped by object.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/text_label.h"
#include "game/menus/menu.h"
#include "game/profile/keys.h"
#include "support/harness.h"

namespace menu_testing {

inline support::HarnessConfig quietAds(uint64_t seed = 1) {
  support::HarnessConfig c;
  c.seed = seed;
  c.ads = engine::AdPolicy::Off;
  return c;
}

class MenuTest : public ::testing::Test {
 protected:
  explicit MenuTest(uint64_t seed = 1) : h(quietAds(seed)) { todaysRewardsTaken(); }

  // Today's calendar step and daily bundle as already had, so the menu opens
  // without their windows over the page (and the wallet as the test set it).
  void todaysRewardsTaken() {
    const int today = h.clock().dayOfMonth();
    store().setInt(game::keys::kWeekDay4, today);
    store().setInt(game::keys::kDailyRew5, today);
  }

  // Loads the menu and runs its first frames.
  void openMenu() {
    ASSERT_TRUE(h.load("MainMenu"));
    h.step(2);
  }
  // A press on the object, then a frame for the menu to answer it.
  void press(std::string_view name) { press(h.find(name)); }
  void press(const engine::Object& o) {
    h.tap(o);
    h.step(1);
  }
  // A profile past its first start, with the starting weapon.
  void existingProfile() { support::writeExistingProfile(store()); }
  // Owns exactly these weapon records, as items 1, 2, ...
  void ownRecords(const std::vector<std::string>& records) {
    std::string items;
    for (size_t i = 0; i < records.size(); ++i) {
      const std::string key = game::keys::itemKey(static_cast<int>(i) + 1);
      store().setString(key, records[i]);
      items += (i > 0 ? ";" : "") + key;
    }
    store().setString(game::keys::kItems, items);
    store().setInt(game::keys::kLastItem, static_cast<int>(records.size()));
  }
  game::Menu& menu() { return h.find("Menu").require<game::Menu>(); }
  float rootX() { return h.find("Menu").position().x; }
  engine::Store& store() { return h.runtime().store(); }
  int gold() { return store().getInt(game::keys::kGold); }
  int gems() { return store().getInt(game::keys::kGem); }
  std::string label(std::string_view name) {
    return h.find(name).require<engine::TextLabel>().text;
  }

  support::Harness h;
};

// World positions add up page, strip and button offsets in floats.
inline void expectAt(const engine::Object& o, engine::Vec3 at) {
  EXPECT_NEAR(o.position().x, at.x, 1e-3f) << o.name();
  EXPECT_NEAR(o.position().y, at.y, 1e-3f) << o.name();
}
inline void expectOn(const engine::Object& o, const engine::Object& target) {
  expectAt(o, target.position());
}

// True when the log holds exactly this line.
inline bool loggedLine(const engine::Log& log, std::string_view text) {
  return std::ranges::any_of(log.lines(), [&](const engine::LogLine& l) { return l.text == text; });
}

}  // namespace menu_testing
