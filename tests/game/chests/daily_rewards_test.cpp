// The login calendar, the daily bundle and the shop's chest buttons, on a set
// clock; the free chests and the bundle's extra video through the simulated
// host, watched and skipped.
#include <string>
#include <vector>

#include "engine/input/key.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/chests/chest_anim_open.h"
#include "game/chests/daily_reward_on_button.h"
#include "game/chests/weekly_reward.h"
#include "game/menus/menu.h"
#include "game/profile/calendar_days.h"
#include "game/widgets/button_tints.h"
#include "reward_fixture.h"

namespace {

using reward_testing::kToday;
using reward_testing::RewardTest;
namespace keys = game::keys;

// Keeps the year and the time of day of kToday, so onDay(4, 1) is the first of April in the same
// year. The date is not checked for validity.
engine::LocalTime onDay(int month, int day) {
  engine::LocalTime t = kToday;
  t.month = month;
  t.day = day;
  return t;
}

// One visit to the menu: what the profile holds, what the clock says, and what must follow.
// "weekDay4" is only a day of the month, so it cannot tell 14 March from 14 April; the full date
// beside it can.
struct CalendarCase {
  const char* what;
  int dayNum2, weekDay4;  // stored
  int weekDate;           // stored yyyymmdd beside "weekDay4"; 0: a profile from before it
  engine::LocalTime now;
  bool shown;
  int day;  // "dayNum2" afterwards
};

class CalendarTest : public RewardTest, public ::testing::WithParamInterface<CalendarCase> {};

// A later date moves the calendar on by one day however many have passed, and day 11 is followed
// by day 1. The same or an earlier date leaves both the window and the stored day alone.
TEST_P(CalendarTest, StepsOnceOnEachDateLaterThanTheLastOneSeen) {
  const CalendarCase& c = GetParam();
  existingProfile();
  store().setInt(keys::kDayNum2, c.dayNum2);
  store().setInt(keys::kWeekDay4, c.weekDay4);
  // With 0 the key is left unwritten rather than set to 0, so the menu meets a profile that has no
  // date at all.
  if (c.weekDate != 0) store().setInt(game::dateKey(keys::kWeekDay4), c.weekDate);
  h.clock().set(c.now);
  load("MainMenu");
  engine::Object* window = h.world().tryFind("WeekReward").get();
  ASSERT_EQ(window != nullptr, c.shown);
  EXPECT_EQ(store().getInt(keys::kDayNum2), c.day);
  // The stored day follows the clock only when the calendar steps. With the clock moved back from
  // the 15th to the 14th, 15 stays stored.
  EXPECT_EQ(store().getInt(keys::kWeekDay4), c.shown ? c.now.day : c.weekDay4);
  if (!window) return;
  EXPECT_EQ(window->position().x, 0);
  EXPECT_EQ(window->position().y, 0);
  // Opening the menu again the same day shows nothing.
  load("MainMenu");
  EXPECT_FALSE(h.world().tryFind("WeekReward"));
  EXPECT_EQ(store().getInt(keys::kDayNum2), c.day);
}

// With a date, the whole number decides: 20260314 is less than 20260414, so the same day next
// month steps, while 20260414 read on 14 March does not. Without one, only the day of the month is
// compared: 13 against 14 steps, 14 against 14 does not. The "what" texts become test names, so
// they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Days, CalendarTest,
    ::testing::Values(CalendarCase{"firstStep", 0, 0, 0, onDay(3, 14), true, 1},
                      CalendarCase{"nextDay", 1, 13, 20260313, onDay(3, 14), true, 2},
                      CalendarCase{"chestDay", 4, 13, 20260313, onDay(3, 14), true, 5},
                      CalendarCase{"lastDay", 10, 13, 20260313, onDay(3, 14), true, 11},
                      CalendarCase{"dayElevenBackToOne", 11, 13, 20260313, onDay(3, 14), true, 1},
                      CalendarCase{"aWeekAway", 6, 7, 20260307, onDay(3, 14), true, 7},
                      CalendarCase{"newMonth", 3, 31, 20260331, onDay(4, 1), true, 4},
                      CalendarCase{"sameDay", 3, 14, 20260314, onDay(3, 14), false, 3},
                      CalendarCase{"sameDayNextMonth", 3, 14, 20260314, onDay(4, 14), true, 4},
                      CalendarCase{"sameDayNextYear", 3, 14, 20250314, onDay(3, 14), true, 4},
                      CalendarCase{"clockMovedBackADay", 3, 15, 20260315, onDay(3, 14), false, 3},
                      CalendarCase{"clockMovedBackAMonth", 3, 14, 20260414, onDay(3, 14), false, 3},
                      CalendarCase{"beforeTheDateWasKeptNewDay", 3, 13, 0, onDay(3, 14), true, 4},
                      CalendarCase{"beforeTheDateWasKeptSameDay", 3, 14, 0, onDay(3, 14), false,
                                   3}),
    [](const ::testing::TestParamInfo<CalendarCase>& p) { return std::string(p.param.what); });

class WeekTest : public RewardTest {
 protected:
  // The calendar opens on day `day`.
  void openOnDay(int day) {
    existingProfile();
    // The load itself takes the last step: for day 11 the profile holds 10 and yesterday's date,
    // and the menu makes it 11.
    store().setInt(keys::kDayNum2, day - 1);
    store().setInt(keys::kWeekDay4, today() - 1);
    // Subtracting 1 from a yyyymmdd number gives the day before only within a month. It works
    // because kToday is not the first of one.
    store().setInt(game::dateKey(keys::kWeekDay4), game::dateNumber(kToday) - 1);
    load("MainMenu");
  }
  // The plates are named "d1" to "d11" after their day, so n has to lie in that range.
  engine::Color plate(int n) {
    return h.find("d" + std::to_string(n)).require<engine::SpriteRenderer>().color;
  }
};

// No existing profile is set up here, which is what makes the first load a first start. It must
// leave both calendar entries at 0: had it counted as a step, the next day would open on day two.
TEST_F(WeekTest, TheFirstStartTakesNoCalendarStepSoTheNextDayOpensOnDayOne) {
  load("MainMenu");  // a fresh profile: the first start removes the calendar
  EXPECT_FALSE(h.world().tryFind("WeekReward"));
  EXPECT_EQ(store().getInt(keys::kDayNum2), 0);
  EXPECT_EQ(store().getInt(keys::kWeekDay4), 0);
  h.clock().set(onDay(3, 15));
  load("MainMenu");
  ASSERT_TRUE(h.world().tryFind("WeekReward"));
  EXPECT_EQ(store().getInt(keys::kDayNum2), 1);
  EXPECT_EQ(plate(1), (engine::Color{0, 1, 0, 1}));
}

TEST_F(WeekTest, OnDayElevenThePlatesOneToNineAreYellowAndTodayGreen) {
  openOnDay(11);
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(plate(n), (engine::Color{1, 1, 0, 1})) << n;
  EXPECT_EQ(plate(10), h.find("d10").require<engine::SpriteRenderer>().color);
  // The yellow run ends at plate nine even though day ten has passed: plate ten is neither yellow
  // nor green.
  EXPECT_NE(plate(10), (engine::Color{1, 1, 0, 1}));
  EXPECT_NE(plate(10), (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(plate(11), (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(h.find("daySelecter").position().x, h.find("d11").position().x);
  EXPECT_EQ(h.find("daySelecter").position().y, h.find("d11").position().y);
}

TEST_F(WeekTest, DaysFiveAndTenGiveTheirWeaponChests) {
  // The second round sets up the profile and loads the menu again, so the chest left open from day
  // five does not stand in the way.
  for (int day : {5, 10}) {
    SCOPED_TRACE(day);
    openOnDay(day);
    const size_t owned = ownedWeapons().size();
    press("b_getRewards");
    EXPECT_FALSE(h.world().tryFind("WeekReward"));
    engine::Object& chest = h.find("ChestOpen(Clone)");
    // The chest type encodes the day: -105 for day five, -110 for day ten.
    EXPECT_EQ(chest.require<game::ChestAnimOpen>().chestType, -100 - day);
    seconds(1.6f);
    const std::vector<int> weapons = ownedWeapons();
    ASSERT_EQ(weapons.size(), owned + 1);
    // Day five draws from weapons 15 to 20 and day ten from 18 to 24. The won weapon is the last
    // in the list, as new ones are appended.
    EXPECT_GE(weapons.back(), day == 5 ? 15 : 18);
    EXPECT_LE(weapons.back(), day == 5 ? 20 : 24);
  }
}

TEST_F(WeekTest, OtherDaysGiveTheBundle) {
  openOnDay(11);
  const int gold = store().getInt(keys::kGold);
  press("b_getRewards");
  EXPECT_FALSE(h.world().tryFind("WeekReward"));
  engine::Object& bundle = h.find("DailyReward(Clone)");
  // The sum varies between 4000 and 8000, so the test reads it off the label and then holds the
  // store to that number.
  const int paid = std::stoi(h.find("dr_gold").require<engine::TextLabel>().text);
  EXPECT_GE(paid, 4000);
  EXPECT_LE(paid, 8000);
  EXPECT_EQ(store().getInt(keys::kGold), gold + paid);
  EXPECT_EQ(store().getInt(keys::kGem), 25);
  EXPECT_EQ(bundle.position().x, 0);
  // The calendar's bundle is not the once-a-day one.
  EXPECT_EQ(store().getInt(keys::kDailyRew5), today());
}

TEST_F(RewardTest, TheDailyBundlePaysOncePerDay) {
  existingProfile();
  // Yesterday's day in this entry makes the bundle due when the menu loads. It pays at once,
  // without a button press.
  store().setInt(keys::kDailyRew5, today() - 1);
  load("MainMenu");
  const int paid = std::stoi(h.find("db_gold").require<engine::TextLabel>().text);
  EXPECT_EQ(h.find("dailyBundle").position().y, 0);
  // The profile starts with no gold, so the store must hold exactly what the label shows.
  EXPECT_EQ(store().getInt(keys::kGold), paid);
  EXPECT_EQ(h.find("t_gold").require<engine::TextLabel>().text, std::to_string(paid));
  EXPECT_EQ(store().getInt(keys::kDailyRew5), today());
  // A second load on the same day neither shows the bundle nor pays it again.
  load("MainMenu");
  EXPECT_FALSE(h.world().tryFind("dailyBundle"));
  EXPECT_EQ(store().getInt(keys::kGold), paid);
}

// The clock moved back and forth between two days grants nothing again; a
// later date does, the same day of a later month too.
TEST_F(RewardTest, AMovedClockGrantsNothingAndEveryLaterDateIsANewDay) {
  existingProfile();
  // Only the bare days of the month are stored, with no dates beside them, so the first visit on
  // the 14th also covers a profile from before dates were kept.
  store().setInt(keys::kWeekDay4, 13);
  store().setInt(keys::kDailyRew5, 13);
  const char* const holders[] = {"dailyWeaponChest", "dailyResourceChest", "dailyRunesChest",
                                 "dailyGemChest"};
  struct Visit {
    engine::LocalTime at;
    bool newDay;
  };
  // A visit counts as new only when its date is later than all those before it. 15 April follows
  // 15 March and is new despite the equal day; 16 March then comes too early, although the 16th
  // was never seen.
  const Visit visits[] = {
      {{2026, 3, 14, 10, 0, 0}, true},  {{2026, 3, 13, 10, 0, 0}, false},
      {{2026, 3, 14, 18, 0, 0}, false}, {{2026, 3, 13, 10, 0, 0}, false},
      {{2026, 3, 15, 9, 0, 0}, true},   {{2026, 4, 15, 9, 0, 0}, true},
      {{2026, 3, 16, 9, 0, 0}, false},  {{2026, 4, 15, 23, 0, 0}, false},
      {{2027, 1, 2, 9, 0, 0}, true},
  };
  // Four of the visits are new days, so the count rises by four in all and stays clear of the wrap
  // after day 11.
  int calendarDay = store().getInt(keys::kDayNum2);
  for (const Visit& v : visits) {
    SCOPED_TRACE(engine::formatStamp(v.at));
    h.clock().set(v.at);
    // Every slot is reset to 3 before each load. Fresh offers start at 15, so a refill can never
    // look like the old value.
    for (std::string_view slot : keys::kWeaponShopSlots) store().setInt(slot, 3);
    const int gold = store().getInt(keys::kGold);
    load("MainMenu");
    EXPECT_EQ(static_cast<bool>(h.world().tryFind("WeekReward")), v.newDay);
    calendarDay += v.newDay ? 1 : 0;
    EXPECT_EQ(store().getInt(keys::kDayNum2), calendarDay);
    EXPECT_EQ(store().getInt(keys::kGold) > gold, v.newDay) << "the daily bundle";
    EXPECT_EQ(store().getInt(keys::kWeaponShop3) != 3, v.newDay) << "the shop's offers (15 and on)";
    for (const char* holder : holders) {
      engine::Object* button = chestButton(holder);
      EXPECT_EQ(button != nullptr, v.newDay) << holder;
      // Claiming directly skips the video. The claim is what the next visits test: with the clock
      // moved back or still on that day, the button must not return.
      if (button) button->require<game::dailyRewardOnButton>().GetReward();
    }
    h.step(2);
  }
}

TEST_F(RewardTest, AWindowTakesTheTouchesItsButtonsMiss) {
  existingProfile();
  store().setInt(keys::kDailyRew5, today() - 1);
  load("MainMenu");
  // The story page's arrow lies under the bundle.
  press("b_arrowRight");
  // Had the touch passed through the bundle to the arrow, the page number would have changed.
  EXPECT_EQ(h.find("Menu").require<game::Menu>().storeModeNum, 0);
  ASSERT_TRUE(h.world().tryFind("dailyBundle"));
  // The close button is looked up inside the bundle, since other windows use the same name for
  // theirs.
  press(*h.find("dailyBundle").descendant("b_destroyParent"));
  EXPECT_FALSE(h.world().tryFind("dailyBundle"));
}

// A chest window is modal: the tabs under it do nothing while it shows. Esc
// waits while the chest opens (closing then would lose what was paid for),
// then closes it as its OK does; with nothing open Esc asks to quit.
TEST_F(RewardTest, AChestWindowIsModalAndEscClosesItOnceOpened) {
  existingProfile();
  // Enough for one strong chest at 150 gems.
  store().setInt(keys::kGem, 200);
  load("MainMenu");
  press("b_shop");
  press("b_chests");
  // Changing the page moves the menu sideways, so an unchanged x shows that the tab did nothing.
  const float shopX = h.find("Menu").position().x;
  press(*chestButton("strongWeaponChest"));
  ASSERT_TRUE(h.world().tryFind("ChestOpen(Clone)"));
  // The key is released again after one step, so that the next call counts as a new press and not
  // as the same one held down.
  auto esc = [&] {
    h.input().injectKey(engine::kKeyEscape, true);
    h.step(1);
    h.input().injectKey(engine::kKeyEscape, false);
    h.step(2);
  };
  press("b_story");
  EXPECT_EQ(h.find("Menu").position().x, shopX) << "a tab under the window";
  esc();
  EXPECT_TRUE(h.world().tryFind("ChestOpen(Clone)")) << "Esc before the chest opened";
  seconds(1.6f);
  // The weapon the profile began with and the one from the chest: closing is allowed now that the
  // purchase has been handed over.
  EXPECT_EQ(ownedWeapons().size(), 2u);
  esc();
  EXPECT_FALSE(h.world().tryFind("ChestOpen(Clone)"));
  // One press does one thing: the Esc that closes the chest must not also bring up the quit
  // window.
  EXPECT_FALSE(h.world().tryFind("quitWindow"));
  esc();
  EXPECT_TRUE(h.world().tryFind("quitWindow"));
}

// Esc must not throw the reward away. Day 11 gives the bundle, so the claim shows as a rise in
// gold.
TEST_F(WeekTest, EscOnTheCalendarClaimsTodaysReward) {
  openOnDay(11);
  const int gold = store().getInt(keys::kGold);
  h.input().injectKey(engine::kKeyEscape, true);
  h.step(3);
  EXPECT_FALSE(h.world().tryFind("WeekReward"));
  EXPECT_GT(store().getInt(keys::kGold), gold);
}

// A chest the gems do not cover looks it and says how many more it needs;
// once they do, it takes its colour back. A weapon of the day bought short
// of gems leads to the gems page with its tab lit.
TEST_F(RewardTest, AnUnaffordablePriceSaysWhatIsMissingAndLeadsWhereGemsComeFrom) {
  existingProfile();
  // The chest costs 150, so 96 gems leave 54 missing, the number the label must show.
  store().setInt(keys::kGem, 96);
  load("MainMenu");
  press("b_shop");
  press("b_chests");
  engine::Object& buy = *chestButton("strongWeaponChest");
  ASSERT_TRUE(buy.child("t_need")->activeSelf());
  EXPECT_EQ(buy.child("t_need")->require<engine::TextLabel>().text, "need 54 more");
  EXPECT_EQ(buy.require<engine::SpriteRenderer>().color, game::kDisabledButtonTint);
  press(buy);
  EXPECT_FALSE(h.world().tryFind("ChestOpen(Clone)"));
  store().setInt(keys::kGem, 150);
  // The button follows the store while the menu runs: one step after the gems change, the label
  // and tint are updated without a reload.
  h.step(1);
  EXPECT_FALSE(buy.child("t_need")->activeSelf());
  EXPECT_NE(buy.require<engine::SpriteRenderer>().color, game::kDisabledButtonTint);

  store().setInt(keys::kGem, 0);
  press("b_other");
  press(*h.world().tryFind("b_buyWeap"));
  // The marker that lights the current tab must lie on the tab of the gems page.
  EXPECT_LT(
      engine::distance(h.find("shopButtonSelect").position(), h.find("b_resources").position()),
      1e-3f);
  EXPECT_TRUE(h.world().tryFind("dailyGemChest")) << "the free gem chest is on the gems page";
  // The menu has scrolled so that the chest is near the middle of the screen, and not merely
  // present on a page out of view.
  EXPECT_NEAR(h.find("dailyGemChest").position().x, 0, 8);
}

// 320 gems pay for two chests at 150 and leave 20, so the third press must change nothing.
TEST_F(RewardTest, AGemPricedChestSellsAnyNumberOfTimesWhileTheGemsLast) {
  existingProfile();
  store().setInt(keys::kGem, 320);
  load("MainMenu");
  press("b_shop");
  press("b_chests");
  engine::Object& buy = *chestButton("strongWeaponChest");
  EXPECT_EQ(buy.child("t_priceWeap")->require<engine::TextLabel>().text, "150");
  for (int bought = 1; bought <= 3; ++bought) {
    press(buy);
    seconds(1.6f);
    const int expected = bought <= 2 ? 320 - 150 * bought : 20;
    EXPECT_EQ(store().getInt(keys::kGem), expected) << bought;
    EXPECT_EQ(h.find("t_gem").require<engine::TextLabel>().text, std::to_string(expected));
    // The chest window is modal, so it has to be closed before the buy button can be pressed
    // again. The refused third press opens none.
    if (bought <= 2) press("b_destroyParent");
  }
  const std::vector<int> weapons = ownedWeapons();
  ASSERT_EQ(weapons.size(), 3u);
  // Starts at 1 because the first weapon came with the profile and need not lie in the chest's
  // range of 7 to 20.
  for (size_t i = 1; i < weapons.size(); ++i) {
    EXPECT_GE(weapons[i], 7);
    EXPECT_LE(weapons[i], 20);
  }
  // Unlike the free daily chests, a chest bought with gems keeps its button.
  EXPECT_TRUE(chestButton("strongWeaponChest"));
}

// Watched and skipped videos, end to end through the simulated host.
class VideoTest : public RewardTest, public ::testing::WithParamInterface<engine::AdPolicy> {
 protected:
  // The policy must reach the base fixture when it is built, as it sets how the simulated host
  // answers every video of the test.
  VideoTest() : RewardTest(GetParam()) {}
  // The tests run the same steps under both policies and branch only in what they expect, through
  // this.
  bool watched() const { return GetParam() == engine::AdPolicy::Watch; }
  // The video's card, its answer, and a chest's opening.
  void waitForTheVideo() { seconds(5); }
};

// A skipped video must cost the player nothing: the button stays, the key stays 0 and no chest
// opens. A watched one stores today's day under the chest's own key and takes the button away.
TEST_P(VideoTest, EachFreeDailyChestOpensOnceADayAfterAWatchedVideo) {
  existingProfile();
  load("MainMenu");
  press("b_shop");
  seconds(2);  // the page change's interstitial
  const std::vector<std::pair<const char*, std::string_view>> free = {
      {"dailyWeaponChest", keys::kDailyWeaponChest},
      {"dailyResourceChest", keys::kDailyResourceChest},
      {"dailyRunesChest", keys::kDailyRunesChest},
      {"dailyGemChest", keys::kDailyGemChest}};
  for (const auto& [holder, key] : free) {
    SCOPED_TRACE(holder);
    const int gems = store().getInt(keys::kGem);
    const size_t owned = ownedWeapons().size();
    ASSERT_TRUE(chestButton(holder));
    press(*chestButton(holder));
    waitForTheVideo();
    EXPECT_EQ(chestButton(holder) == nullptr, watched());
    EXPECT_EQ(store().getInt(key), watched() ? today() : 0);
    engine::Object* chest = h.world().tryFind("ChestOpen(Clone)").get();
    ASSERT_EQ(chest != nullptr, watched());
    if (!chest) continue;
    // The five seconds waited cover the video and the 1.5 seconds until the chest opens, so it has
    // already paid.
    EXPECT_EQ(chest->require<game::ChestAnimOpen>().step, 1);
    if (std::string_view(holder) == "dailyWeaponChest") {
      EXPECT_EQ(ownedWeapons().size(), owned + 1);
    }
    if (std::string_view(holder) == "dailyGemChest") {
      EXPECT_EQ(store().getInt(keys::kGem), gems + 10);
    }
    // The window has to go before the next chest button can be pressed, as it blocks everything
    // under it.
    press(*chest->descendant("b_destroyParent"));
    EXPECT_FALSE(h.world().tryFind("ChestOpen(Clone)"));
  }
  // The same day the claimed buttons stay away; the next day they are back.
  load("MainMenu");
  EXPECT_EQ(chestButton("dailyGemChest") == nullptr, watched());
  // The chest keys still hold the day they were claimed, so the new date alone brings the button
  // back.
  h.clock().set(onDay(3, 15));
  store().setInt(keys::kWeekDay4, 15);
  store().setInt(keys::kDailyRew5, 15);
  load("MainMenu");
  EXPECT_TRUE(chestButton("dailyGemChest"));
}

TEST_P(VideoTest, TheCalendarBundlesVideoPaysItTwiceMore) {
  existingProfile();
  // A stored 2 makes today day three, which gives the bundle and not a weapon chest.
  store().setInt(keys::kDayNum2, 2);
  store().setInt(keys::kWeekDay4, today() - 1);
  load("MainMenu");
  press("b_getRewards");
  const int paid = std::stoi(h.find("dr_gold").require<engine::TextLabel>().text);
  // The second label shows the total with the video, not the extra: for 5000 paid it reads 15000,
  // of which the video adds 10000.
  EXPECT_EQ(h.find("dr_gold2").require<engine::TextLabel>().text, std::to_string(3 * paid));
  press("b_receive2dailyRew");
  waitForTheVideo();
  EXPECT_EQ(store().getInt(keys::kGold), watched() ? 3 * paid : paid);
  // The bundle's 25 gems are tripled in the same way, to 75.
  EXPECT_EQ(store().getInt(keys::kGem), watched() ? 75 : 25);
  EXPECT_EQ(h.find("t_gold").require<engine::TextLabel>().text,
            std::to_string(store().getInt(keys::kGold)));
  // A watched video closes the bundle. After a skipped one it stays open with the first payment
  // kept.
  EXPECT_EQ(h.world().tryFind("DailyReward(Clone)").empty(), watched());
}

// The TEST_P bodies above run only through this, once for each policy in the list, with videoName
// supplying the ending of each test's name.
INSTANTIATE_TEST_SUITE_P(Ads, VideoTest, reward_testing::kWatchedAndSkipped,
                         reward_testing::videoName);

}  // namespace
