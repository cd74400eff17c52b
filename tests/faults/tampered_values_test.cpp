// A player can edit the profile file: whatever a key the fights and menus
// read holds, the menu shows its pages and starts a fight, and a fight plays
// to its end and on to the next scene, without a crash. Under
// the sanitizer build any undefined behaviour on the way fails the run. A
// hostile value may end a component's step (that is how bad data is met);
// it may never pick a scene the build does not hold.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "app/autoplay.h"
#include "game/profile/first_start.h"
#include "game/profile/keys.h"
#include "support/harness.h"

namespace {

namespace keys = game::keys;

constexpr int kMaxFrames = 60 * 300;  // a fight that plays itself ends well before
constexpr int kPanelFrames = 60 * 10;
constexpr int kAfterPanelFrames = 120;  // the next scene loads 1.6 s after "NEXT"
constexpr int kNextSceneFrames = 60;
constexpr int kMenuFrames = 60 * 2;  // past an interstitial's 1.5 s card

struct Tampered {
  const char* title;
  std::string_view key;
  std::variant<int, std::string> value;
};

void PrintTo(const Tampered& t, std::ostream* os) {
  *os << t.title;
}

const std::string kLongText(100000, '7');

const std::vector<Tampered>& cases() {
  static const std::vector<Tampered> all = {
      {"LevelWord", keys::kStoryLevel, "abc"},
      {"LevelEmpty", keys::kStoryLevel, ""},
      {"LevelNegative", keys::kStoryLevel, "-5"},
      {"LevelZero", keys::kStoryLevel, "0"},
      {"LevelIntMax", keys::kStoryLevel, std::to_string(INT_MAX)},
      {"LevelIntMin", keys::kStoryLevel, std::to_string(INT_MIN)},
      {"LevelPast64Bits", keys::kStoryLevel, "99999999999999999999"},
      {"LevelFraction", keys::kStoryLevel, "2.5"},
      {"LevelSpaced", keys::kStoryLevel, " 3 "},
      {"LevelLongText", keys::kStoryLevel, kLongText},
      {"LevelControlBytes", keys::kStoryLevel,
       std::string("\x01\xff\x00"
                   "2",
                   4)},
      {"LevelParentPath", keys::kStoryLevel, "../x"},
      {"LevelAbsolutePath", keys::kStoryLevel, "/etc/passwd"},
      {"LevelClimbingPath", keys::kStoryLevel, "1/../../scenes"},
      {"LevelAsNumber", keys::kStoryLevel, 3},
      {"ModeParentPath", keys::kMultiplayerMode, "../x"},
      {"ModeAbsolutePath", keys::kMultiplayerMode, "/etc/passwd"},
      {"ModeLongText", keys::kMultiplayerMode, kLongText},
      {"GoldIntMax", keys::kGold, INT_MAX},
      {"GoldIntMin", keys::kGold, INT_MIN},
      {"GoldAsText", keys::kGold, "lots"},
      {"GemIntMax", keys::kGem, INT_MAX},
      {"GemNegative", keys::kGem, -1},
      {"WinsIntMax", keys::kWins, INT_MAX},
      {"LoseIntMax", keys::kLose, INT_MAX},
      {"RankIntMax", keys::kRank, INT_MAX},
      {"WinCoefIntMax", keys::kWinCoef, INT_MAX},
      {"WinCoefIntMin", keys::kWinCoef, INT_MIN},
      {"SurvDeathIntMin", keys::kSurvDeath, INT_MIN},
      {"BigTimerIntMax", keys::kBigTimer, INT_MAX},
      {"BigTimerNegative", keys::kBigTimer, INT_MIN},
      {"MaxHpIntMax", keys::kMaxHp, INT_MAX},
      {"MaxHpIntMin", keys::kMaxHp, INT_MIN},
      {"StunLessIntMax", keys::kStunLess, INT_MAX},
      {"SpeedIntMax", keys::kSpeed, INT_MAX},
      {"SpeedIntMin", keys::kSpeed, INT_MIN},
      {"ChanceReviveIntMax", keys::kChanceRevive, INT_MAX},
      {"RegenHpIntMax", keys::kRegenHp, INT_MAX},
      {"RegenHpIntMin", keys::kRegenHp, INT_MIN},
      {"CritDamageIntMax", keys::kCritDamage, INT_MAX},
      {"LifeStealIntMax", keys::kLifeSteal, INT_MAX},
      {"LifeStealIntMin", keys::kLifeSteal, INT_MIN},
      {"SkinIntMax", keys::kCurSkin, INT_MAX},
      {"SkinNegative", keys::kCurSkin, -1},
      {"DoWeapRewIntMax", keys::kDoWeapRew, INT_MAX},
      {"WeaponMissingRecord", keys::kWeapon, "999"},
      {"WeaponPathLike", keys::kWeapon, "../1"},
      {"WeaponLongText", keys::kWeapon, kLongText},
      // "1" is the item key the first start hands out.
      {"RecordEmpty", "1", ""},
      {"RecordShort", "1", "1;0;0"},
      {"RecordWords", "1", "sword;crafted;x;y;z;w;v;u;t"},
      {"RecordNumberPastCatalogue", "1", "2147483647;0;0;0;0;0;0;0;0"},
      {"RecordNegativeNumber", "1", "-1;0;0;0;0;0;0;0;0"},
      {"RecordFieldsAtLimits", "1",
       "1;crafted;2147483647;2147483647;2147483647;2147483647;"
       "2147483647;-2147483648;2147483647"},
      {"RecordFieldsPast32Bits", "1", "1;0;99999999999;0;0;0;0;0;0"},
      {"RecordFractions", "1", "1;crafted;1.5;0.5;1e9;nan;inf;-0;0.1"},
      {"RecordSeparatorsOnly", "1", ";;;;;;;;;;;;"},
      {"RecordLongText", "1", kLongText},
      {"ItemsHostile", keys::kItems, ";;../x;-1;" + kLongText},
      {"LastItemIntMax", keys::kLastItem, INT_MAX},
  };
  return all;
}

// Counters a fight only adds to: one at the top stays there, never wrapping.
bool onlyGrows(std::string_view key) {
  for (std::string_view counter : keys::kResources)
    if (key == counter) return true;
  for (std::string_view counter : {keys::kWins, keys::kLose, keys::kRank, keys::kBigTimer})
    if (key == counter) return true;
  return false;
}

// Scenes of each kind of fight: story, survival, a 1 v 1 arena and a crowd.
const char* const kScenes[] = {"1", "1Survival", "1multiplayer1v1", "2multiplayer5"};

// A tour of the menu: its pages, then the button that starts a fight. The
// profile has reached storyLevel before the hostile value goes in (the arenas
// open at level 11).
struct MenuTour {
  const char* title;
  const char* storyLevel;
  std::vector<const char*> pages;
  const char* start;
};
const MenuTour kTours[] = {
    {"story",
     "1",
     {"b_items", "b_character", "b_craft", "b_skin", "b_weapons", "b_shop", "b_achievements",
      "b_info", "b_story"},
     "b_play"},
    // Not the arena kinds' buttons: each writes "MultiplayerMode" anew.
    {"arena", "12", {"b_online"}, "b_playMultiplayer"},
};

class TamperedValue : public ::testing::TestWithParam<Tampered> {
 protected:
  // A profile past its first start, then the hostile value.
  static void tamper(support::Harness& h, const Tampered& t, const char* storyLevel = "1") {
    game::ensureFirstStart(h.store(), h.world().random());
    h.store().setString(keys::kStoryLevel, storyLevel);
    if (const int* number = std::get_if<int>(&t.value))
      h.store().setInt(t.key, *number);
    else
      h.store().setString(t.key, std::get<std::string>(t.value));
  }
};

TEST_P(TamperedValue, MenusShowTheirPagesAndStartOnlyAScene) {
  for (const MenuTour& tour : kTours) {
    SCOPED_TRACE(tour.title);
    support::Harness h(11);
    tamper(h, GetParam(), tour.storyLevel);
    ASSERT_TRUE(h.load("MainMenu")) << h.log().lines().back().text;
    h.step(kMenuFrames);
    for (const char* page : tour.pages) {
      if (h.world().sceneName() != "MainMenu") break;
      if (h.world().tryFind(page)) h.tap(page);
      h.step(kMenuFrames);
    }
    if (h.world().sceneName() == "MainMenu") {
      ASSERT_TRUE(h.world().tryFind(tour.start));
      h.tap(tour.start);
      h.step(kMenuFrames);
    }
    EXPECT_TRUE(h.catalog().contains(h.world().sceneName())) << h.world().sceneName();
  }
}

TEST_P(TamperedValue, FightsPlayOnWithoutACrash) {
  const Tampered& t = GetParam();
  for (const char* scene : kScenes) {
    SCOPED_TRACE(scene);
    support::Harness h(11);
    engine::World& world = h.world();
    tamper(h, t);

    ASSERT_TRUE(h.load(scene)) << h.log().lines().back().text;
    app::Autoplay autoplay(h.runtime(), 9);
    for (int i = 0; i < kMaxFrames && !autoplay.finished() && world.sceneName() == scene; ++i) {
      h.step();
      autoplay.afterFrame();
    }
    // After a victory the panel shows its buttons a few seconds on.
    for (int i = 0; i < kPanelFrames && world.sceneName() == scene && !world.tryFind("b_nextLevel");
         ++i)
      h.step();
    if (world.sceneName() == scene && world.tryFind("b_nextLevel")) h.tap("b_nextLevel");
    h.step(kAfterPanelFrames);
    h.step(kNextSceneFrames);
    EXPECT_TRUE(h.catalog().contains(world.sceneName())) << world.sceneName();
    if (const int* number = std::get_if<int>(&t.value);
        number && *number == INT_MAX && onlyGrows(t.key)) {
      EXPECT_EQ(h.store().getInt(t.key), INT_MAX);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Profile, TamperedValue, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Tampered>& c) { return c.param.title; });

}  // namespace
