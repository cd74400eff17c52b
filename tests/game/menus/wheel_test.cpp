// The prize wheel on its page: the free spin across a set clock, a damaged
// free-spin time, the timing of a spin, and sectors and prizes that agree.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/core/clock.h"
#include "engine/render/text_label.h"
#include "game/host/reward_callback.h"
#include "game/rewards/spin.h"
#include "game/rewards/wheel_prizes.h"
#include "menu_fixture.h"

namespace {

using engine::formatStamp;
using engine::LocalTime;
using game::keys::kSpine;
using menu_testing::MenuTest;

constexpr float kFrame = 1.0f / 60;

class WheelTest : public MenuTest {
 protected:
  void openAt(LocalTime t) {
    h.clock().set(t);
    openMenu();
  }
  // The free spin is offered: the cost panel is out of view and the
  // wheel button keeps its red marker.
  bool freeSpinOffered() {
    const bool away = h.find("spinCostPlane").position().x > 5000;
    EXPECT_EQ(away, static_cast<bool>(h.world().tryFind("redMarkerSpin")));
    return away;
  }
  // What "b_freeSpin" leads to once the video has been watched.
  void watchFreeSpinVideo() {
    auto* rewards = game::RewardCallback::Instance(h.world());
    ASSERT_TRUE(rewards);
    rewards->setRewardName(std::string(game::outcomes::kFreeSpeen));
    rewards->RewardCallBack();
  }
  game::Spin& wheel() { return h.find("400.Ruletka").require<game::Spin>(); }
  int resources() {
    int sum = 0;
    for (std::string_view key : game::keys::kResources) sum += store().getInt(key);
    return sum;
  }
};

TEST_F(WheelTest, TheFreeSpinIsDueTakenHiddenForAnHourAndDueAgain) {
  existingProfile();
  // The first visit ever stores the time and offers the spin at once.
  openAt({2026, 5, 1, 10, 0, 0});
  EXPECT_EQ(store().getString(kSpine), "26050110000000");
  EXPECT_TRUE(freeSpinOffered());
  watchFreeSpinVideo();
  EXPECT_EQ(store().getString(kSpine), formatStamp({2026, 5, 1, 11, 0, 0}));
  EXPECT_LT(wheel().timer, 0);

  struct Visit {
    LocalTime at;
    bool offered;
  };
  for (const Visit& v :
       {Visit{{2026, 5, 1, 10, 30, 0}, false}, Visit{{2026, 5, 1, 10, 59, 59}, false},
        Visit{{2026, 5, 1, 11, 0, 0}, true}, Visit{{2026, 5, 2, 9, 0, 0}, true}}) {
    SCOPED_TRACE(formatStamp(v.at));
    openAt(v.at);
    EXPECT_EQ(freeSpinOffered(), v.offered);
  }
  // Across the new year the two-digit year reads as 20yy.
  store().setString(kSpine, formatStamp({2026, 12, 31, 23, 30, 0}));
  openAt({2027, 1, 1, 0, 10, 0});
  EXPECT_TRUE(freeSpinOffered());
}

// The cover says when the free spin comes back: a countdown to its time, and
// after a paid spin with the free one due (the wheel looks again only when
// the menu opens anew) that it comes after a fight.
TEST_F(WheelTest, TheCoverCountsDownToTheFreeSpinOrSaysItComesAfterAFight) {
  existingProfile();
  auto shownOnCover = [&] {
    std::string out;
    for (const char* name : {"t_freeSpinIn", "t_freeSpinAfterFight"})
      if (engine::Object* l = h.find("spinCostPlane").descendant(name); l->activeInHierarchy())
        out += l->require<engine::TextLabel>().text;
    return out;
  };
  store().setString(kSpine, formatStamp({2026, 5, 1, 10, 42, 10}));
  openAt({2026, 5, 1, 10, 0, 0});
  ASSERT_FALSE(freeSpinOffered());
  EXPECT_EQ(shownOnCover(), "FREE IN 42:10");
  h.clock().set({2026, 5, 1, 10, 42, 5});
  h.step(1);
  EXPECT_EQ(shownOnCover(), "FREE IN 0:05");
  h.clock().set({2026, 5, 1, 10, 42, 10});
  h.step(1);
  EXPECT_EQ(shownOnCover(), "AFTER A FIGHT");

  // Due now, but a paid spin brings the cover back over it.
  store().setInt(game::keys::kGem, 12);
  openAt({2026, 5, 1, 11, 0, 0});
  ASSERT_TRUE(freeSpinOffered());
  press("b_spinMenu");
  press("b_spin");
  h.step(6 * 60);
  ASSERT_LT(h.find("spinCostPlane").position().x, 5000) << "the cover is back";
  EXPECT_EQ(shownOnCover(), "AFTER A FIGHT");
}

TEST_F(WheelTest, ADamagedFreeSpinTimeOffersTheSpinAndTakingItWritesAGoodOne) {
  existingProfile();
  store().setString(kSpine, "26 May, noon");
  openAt({2026, 5, 1, 10, 0, 0});
  EXPECT_TRUE(freeSpinOffered());
  watchFreeSpinVideo();
  EXPECT_EQ(store().getString(kSpine), formatStamp({2026, 5, 1, 11, 0, 0}));
  EXPECT_LT(wheel().timer, 0);
}

// A stamp more than a day ahead was written by a clock set wrong: a clock
// before 2000 writes a year that reads back a century on, and a stored
// "99123123595959" would lock the spin for decades. Either is due at once.
TEST_F(WheelTest, AFreeSpinTimeMoreThanADayAheadIsDueAndRewritten) {
  struct Case {
    const char* stamp;
    LocalTime now;
    bool offered;
  };
  for (const Case& c : {Case{"99123123595959", {2026, 5, 1, 10, 0, 0}, true},
                        Case{"70010100000000", {1970, 1, 1, 0, 0, 0}, true},
                        Case{"26050209595959", {2026, 5, 1, 10, 0, 0}, false},
                        Case{"26050210000100", {2026, 5, 1, 10, 0, 0}, true}}) {
    SCOPED_TRACE(c.stamp);
    existingProfile();
    store().setString(kSpine, c.stamp);
    openAt(c.now);
    EXPECT_EQ(freeSpinOffered(), c.offered);
    if (c.offered) {
      EXPECT_EQ(store().getString(kSpine), formatStamp(c.now));
    } else {
      EXPECT_EQ(store().getString(kSpine), c.stamp);
    }
  }
}

TEST_F(WheelTest, ASpinShowsItsPrizeAfterTwoAndAHalfSecondsAndFreesTheButtonsAfterFive) {
  existingProfile();
  store().setInt(game::keys::kGem, 12);
  openAt({2026, 5, 1, 10, 0, 0});
  press("b_spinMenu");
  press("b_spin");
  EXPECT_EQ(h.find("blockBottons").localPosition(), (engine::Vec3{0, 0, -3}));
  EXPECT_GT(h.find("spinCostPlane").position().x, 900);
  const int before = resources();
  const float start = h.find("spinCircle").rotation();
  h.step(140, kFrame);  // about 2.35 s in
  EXPECT_EQ(resources(), before);
  EXPECT_NE(h.find("spinCircle").rotation(), start);
  // The buttons are covered: a press on the spin button does nothing.
  press("b_spin");
  EXPECT_EQ(store().getInt(game::keys::kGem), 0);
  h.step(15, kFrame);  // past 2.5 s
  EXPECT_GT(resources(), before);
  EXPECT_TRUE(h.world().tryFind("spinEffect(Clone)"));
  EXPECT_EQ(h.find("blockBottons").localPosition(), (engine::Vec3{0, 0, -3}));
  h.step(150, kFrame);  // past 5 s
  EXPECT_EQ(h.find("blockBottons").localPosition(), (engine::Vec3{0, 999, -3}));
  EXPECT_NEAR(h.find("spinCostPlane").position().x, 0, 1e-3);
  EXPECT_NEAR(h.find("spinCostPlane").position().y, -2.2f, 1e-3);
}

// Frames that add up to exactly the 2.5 s of each phase still end it.
TEST_F(WheelTest, QuarterSecondFramesStopTheWheelAndFreeTheButtons) {
  existingProfile();
  openAt({2026, 5, 1, 10, 0, 0});
  const int before = resources();
  wheel().DoSpin();
  h.step(10, 0.25f);
  EXPECT_GT(resources(), before);
  h.step(10, 0.25f);
  EXPECT_EQ(h.find("blockBottons").localPosition(), (engine::Vec3{0, 999, -3}));
  EXPECT_EQ(wheel().timer2, 0);
}

// Each prize's picture sits under the pointer at the top for every angle the
// wheel may stop at for it, and the grant is the prize of the angle.
TEST_F(WheelTest, TheWheelStopsOnThePicturedPrizeAndGrantsIt) {
  existingProfile();
  openAt({2026, 5, 1, 10, 0, 0});
  engine::Object& circle = h.find("spinCircle");
  auto angleUnderPointer = [&](int prize) {
    const engine::Vec3 d =
        circle.child("prize" + std::to_string(prize))->position() - circle.position();
    return std::atan2(d.y, d.x) * 180 / 3.14159265f;
  };
  for (int prize = 0; prize < 8; ++prize) {
    const game::WheelPrize& p = game::kWheelPrizes[static_cast<size_t>(prize)];
    for (int angle : {p.lowAngle, p.highAngle}) {
      circle.setLocalRotation(static_cast<float>(angle));
      EXPECT_NEAR(angleUnderPointer(prize), 90, 22.5f) << prize << " at " << angle;
    }
  }
  for (int spin = 0; spin < 300; ++spin) {
    std::array<int, game::keys::kResources.size()> before{};
    for (size_t i = 0; i < before.size(); ++i)
      before[i] = store().getInt(game::keys::kResources[i]);
    wheel().SelectPrize();
    const int angle = static_cast<int>(std::lround(circle.localRotation()));
    const game::WheelPrize* won = nullptr;
    for (const game::WheelPrize& p : game::kWheelPrizes)
      if (angle >= p.lowAngle && angle <= p.highAngle) won = &p;
    ASSERT_TRUE(won) << angle;
    const std::string_view key = won->key.empty() ? game::keys::kGold : won->key;
    for (size_t i = 0; i < before.size(); ++i) {
      const std::string_view k = game::keys::kResources[i];
      EXPECT_EQ(store().getInt(k) - before[i], k == key ? won->amount : 0) << k << " at " << angle;
    }
  }
  EXPECT_EQ(label("t_gold"), std::to_string(gold()));
}

}  // namespace
