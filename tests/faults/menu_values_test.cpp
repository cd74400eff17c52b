// Hostile values in the keys the menu and its rewards read: a tour that buys
// and upgrades with plenty of everything shows every page, pays for what it
// takes and starts only a scene the build holds. Under the sanitizer build
// an overflow on the way (a price, a cost, a counter) fails the run.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "game/profile/first_start.h"
#include "game/profile/keys.h"
#include "support/harness.h"

namespace {

namespace keys = game::keys;

constexpr int kOpenFrames = 60 * 2;
constexpr int kTapFrames = 8;
constexpr int kPlenty = 1000000;

struct Tampered {
  const char* title;
  std::string key;
  std::variant<int, std::string> value;
};

void PrintTo(const Tampered& t, std::ostream* os) {
  *os << t.title;
}

const std::string kLongText(100000, '7');

const std::vector<Tampered>& cases() {
  static const std::vector<Tampered> all = {
      {"CharLevelIntMax", std::string(keys::kCharLevel), INT_MAX},
      {"CharLevelPriceOverflows", std::string(keys::kCharLevel), 1073741809},
      {"CharLevelIntMin", std::string(keys::kCharLevel), INT_MIN},
      {"CharLevelNegative", std::string(keys::kCharLevel), -1000},
      {"FireRuneIntMax", std::string(keys::kFireRune), INT_MAX},
      {"FireRuneIntMin", std::string(keys::kFireRune), INT_MIN},
      {"ScrollIntMax", std::string(keys::kScrollUpgrade), INT_MAX},
      {"WoodIntMin", std::string(keys::kWood), INT_MIN},
      {"DiamondIntMax", std::string(keys::kDiamond), INT_MAX},
      {"GoldIntMax", std::string(keys::kGold), INT_MAX},
      {"GemIntMax", std::string(keys::kGem), INT_MAX},
      {"GemIntMin", std::string(keys::kGem), INT_MIN},
      {"RecordLevelCostOverflows", "1", "1;0;1073742;0;0;0;0;0;0"},
      {"RecordLevelIntMax", "1", "1;0;2147483647;0;0;0;0;0;0"},
      {"RecordLevelIntMin", "1", "1;0;-2147483648;0;0;0;0;0;0"},
      {"FireUpgradesLineOverflows", keys::fireUpgradeKey("1"), 715827883},
      {"FireUpgradesIntMax", keys::fireUpgradeKey("1"), INT_MAX},
      {"FireUpgradesIntMin", keys::fireUpgradeKey("1"), INT_MIN},
      {"ShopSlotNegative", std::string(keys::kWeaponShop1), -1},
      {"ShopSlotPastCatalogue", std::string(keys::kWeaponShop1), 999},
      {"ShopSlotIntMax", std::string(keys::kWeaponShop1), INT_MAX},
      {"ShopSlotIntMin", std::string(keys::kWeaponShop4), INT_MIN},
      {"WeaponChangeIntMin", std::string(keys::kWeaponChange), INT_MIN},
      {"LastItemIntMax", std::string(keys::kLastItem), INT_MAX},
      {"LastItemIntMin", std::string(keys::kLastItem), INT_MIN},
      {"SkillIntMax", std::string(keys::kMaxHp), INT_MAX},
      {"SkinIntMax", std::string(keys::kCurSkin), INT_MAX},
      {"SkinIntMin", std::string(keys::kCurSkin), INT_MIN},
      {"SkinOwnedOdd", keys::skinKey(3), INT_MIN},
      {"CalendarDayIntMax", std::string(keys::kDayNum2), INT_MAX},
      {"CalendarDayIntMin", std::string(keys::kDayNum2), INT_MIN},
      {"CalendarDayTwelve", std::string(keys::kDayNum2), 12},
      {"CalendarStampIntMin", std::string(keys::kWeekDay4), INT_MIN},
      {"DailyBundleIntMax", std::string(keys::kDailyRew5), INT_MAX},
      {"DailyChestIntMin", std::string(keys::kDailyGemChest), INT_MIN},
      {"AchievementIntMax", keys::achievementKey(1), INT_MAX},
      {"AchievementIntMin", keys::achievementKey(12), INT_MIN},
      {"WheelStampWord", std::string(keys::kSpine), "abc"},
      {"WheelStampFarFuture", std::string(keys::kSpine), "99123123595959"},
      {"WheelStampLong", std::string(keys::kSpine), kLongText},
      {"RankIntMin", std::string(keys::kRank), INT_MIN},
      {"WinsIntMax", std::string(keys::kWins), INT_MAX},
      {"GameModesIntMax", std::string(keys::kGameModes), INT_MAX},
      {"ShowOnlineIntMin", std::string(keys::kShowOnline), INT_MIN},
      {"NewWeaponIntMax", std::string(keys::kHaveNewWeap), INT_MAX},
      {"NameLong", std::string(keys::kName), kLongText},
      {"NameBadBytes", std::string(keys::kName), std::string("\x80\xff\x01\x00", 4)},
      {"StoryLevelIntMin", std::string(keys::kStoryLevel), std::to_string(INT_MIN)},
  };
  return all;
}

// Counters the tour only adds to: one at the top stays there.
bool capped(const Tampered& t) {
  const int* number = std::get_if<int>(&t.value);
  return number && *number == INT_MAX &&
         (t.key == keys::kLastItem || t.key == keys::fireUpgradeKey("1"));
}

class MenuValue : public ::testing::TestWithParam<Tampered> {
 protected:
  MenuValue() : h(config()) {}

  static support::HarnessConfig config() {
    support::HarnessConfig c;
    c.seed = 5;
    c.ads = engine::AdPolicy::Off;
    return c;
  }

  // A rich profile past its first start with today's shop, then the value.
  void tamper() {
    engine::Store& store = h.store();
    game::ensureFirstStart(store, h.world().random());
    store.setString(keys::kStoryLevel, "12");
    for (std::string_view resource : keys::kResources) store.setInt(resource, kPlenty);
    // Today's calendar and bundle already had, so no window covers the pages.
    const int today = h.clock().dayOfMonth();
    store.setInt(keys::kWeaponChange, today);
    store.setInt(keys::kWeekDay4, today);
    store.setInt(keys::kDailyRew5, today);
    for (std::string_view slot : keys::kWeaponShopSlots) store.setInt(slot, 20);
    const Tampered& t = GetParam();
    if (const int* number = std::get_if<int>(&t.value))
      store.setInt(t.key, *number);
    else
      store.setString(t.key, std::get<std::string>(t.value));
  }

  bool inMenu() { return h.world().sceneName() == "MainMenu"; }
  void press(engine::Object* o) {
    if (!o || !inMenu()) return;
    h.tap(*o);
    h.step(kTapFrames);
  }
  void press(std::string_view name) {
    if (inMenu()) press(h.world().tryFind(name).get());
  }
  engine::Object* under(std::string_view parent, std::string_view name) {
    engine::ObjectRef p = inMenu() ? h.world().tryFind(parent) : engine::ObjectRef();
    return p ? p->descendant(name) : nullptr;
  }

  support::Harness h;
};

TEST_P(MenuValue, ATourThatBuysEverythingStartsOnlyAScene) {
  tamper();
  ASSERT_TRUE(h.load("MainMenu")) << h.log().lines().back().text;
  h.step(kOpenFrames);
  // The weapon page: the item's card, its upgrade panel with a fire rune and a scroll.
  press("b_items");
  press("1");
  press("b_upgrade");
  for (const char* part : {"rune_fire", "bb_upgrade", "bb_upgradeScroll", "b_close"})
    press(under("weaponUpgradePanel(Clone)", part));
  press("1");
  // A level, a crafted rune, the skins.
  press("b_character");
  press("b_skillLevelUp");
  press("b_craft");
  press("card_fireRune");
  press("b_craftItem");
  press("b_skin");
  // Two of the shop's weapons, the achievements, the record.
  press("b_shop");
  press("b_other");
  for (const char* slot : {"slot1", "slot4"}) {
    engine::Object* offer = under("weaponShop", slot);
    press(offer ? offer->child("b_buyWeap") : nullptr);
  }
  press("b_achievements");
  press("b_info");
  press("b_story");
  // A new day: the calendar steps and pays, then the play button.
  h.store().setInt(keys::kWeekDay4, h.clock().dayOfMonth() % 28 + 1);
  ASSERT_TRUE(h.load("MainMenu"));
  h.step(kOpenFrames);
  press("b_getRewards");
  h.step(kOpenFrames);
  press(under("DailyReward(Clone)", "b_destroyParent"));
  ASSERT_TRUE(h.world().tryFind("b_play"));
  press("b_play");
  h.step(kOpenFrames);
  EXPECT_TRUE(h.catalog().contains(h.world().sceneName())) << h.world().sceneName();
  const Tampered& t = GetParam();
  if (capped(t)) {
    EXPECT_EQ(h.store().getInt(t.key), INT_MAX);
  }
}

INSTANTIATE_TEST_SUITE_P(Profile, MenuValue, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Tampered>& c) { return c.param.title; });

}  // namespace
