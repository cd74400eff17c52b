// The achievements page: goals judged at the menu's start, the three states
// of a row, the waiting-reward marker from the next start on, and rows that
// pay once each.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "game/rewards/button_achivements.h"
#include "menu_fixture.h"

namespace {

using game::keys::achievementKey;
using menu_testing::MenuTest;

constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kGreen{0, 0.7f, 0, 1};
constexpr engine::Vec3 kMarkerShown{1.7f, -0.66f, 0};

class AchievementsTest : public MenuTest {
 protected:
  // Every row has renamed itself "b_achi": they are told apart by key.
  engine::Object& row(int n) {
    for (const engine::ObjectRef& c : h.find("achievementsPage").children())
      if (auto* a = c->get<game::buttonAchivements>(); a && a->pref == achievementKey(n)) return *c;
    throw engine::MissingReference("no row " + achievementKey(n));
  }
  int state(int n) { return store().getInt(achievementKey(n)); }
  engine::Color tint(int n) {
    return row(n).child("plate")->require<engine::SpriteRenderer>().color;
  }
  bool markerShown() { return h.find("redMarkerAchi").localPosition() == kMarkerShown; }
  void reach(const char* storyLevel, int survivalKills) {
    existingProfile();
    store().setString(game::keys::kStoryLevel, storyLevel);
    store().setInt(game::keys::kSurvDeath, survivalKills);
  }
};

// Every row says how far the player has come: levels won (the next level to
// play, less one) and the best run's kills, never past the goal.
TEST_F(AchievementsTest, RowsShowTheProgressTowardTheirGoal) {
  reach("8", 12);
  openMenu();
  auto progress = [&](int n) {
    return row(n).child("progress")->require<engine::TextLabel>().text;
  };
  EXPECT_EQ(progress(1), "7/20");
  EXPECT_EQ(progress(6), "7/100");
  EXPECT_EQ(progress(7), "5/5");
  EXPECT_EQ(progress(9), "12/15");
}

TEST_F(AchievementsTest, EachGoalIsJudgedAtTheMenusStart) {
  struct Case {
    const char* storyLevel;
    int kills;
    std::map<int, bool> reached;
  };
  for (const Case& c : {Case{"20", 4, {{1, false}, {7, false}}},
                        Case{"21", 34, {{1, true}, {2, false}, {7, true}, {11, true}, {12, false}}},
                        Case{"101", 35, {{5, true}, {6, true}, {12, true}}}}) {
    SCOPED_TRACE(std::string(c.storyLevel) + " / " + std::to_string(c.kills));
    h.store().eraseAll();
    reach(c.storyLevel, c.kills);
    openMenu();
    for (auto [n, reached] : c.reached) {
      SCOPED_TRACE(n);
      EXPECT_EQ(state(n), reached ? 1 : 0);
      EXPECT_EQ(row(n).tag(), reached ? "Button" : "Untagged");
      EXPECT_EQ(row(n).child("lock") != nullptr, !reached);
      if (reached) {
        EXPECT_EQ(tint(n), kGreen);
      }
      EXPECT_EQ(row(n).name(), "b_achi");
    }
    // A goal found reached now shows the menu's marker only from the next start.
    EXPECT_FALSE(markerShown());
  }
}

TEST_F(AchievementsTest, WaitingRewardsShowTheMarkerAndEachPaysOnce) {
  reach("21", 5);
  store().setInt(game::keys::kGold, 100);
  store().setInt(game::keys::kGem, 1);
  openMenu();
  ASSERT_TRUE(h.load("MainMenu"));  // the next visit
  h.step(2);
  EXPECT_TRUE(markerShown());
  press("b_achievements");
  EXPECT_EQ(h.find("redMarkerAchi").localPosition(), (engine::Vec3{-9999, 9999, 0}));

  press(row(1));
  EXPECT_EQ(gold(), 100 + 5000);
  EXPECT_EQ(gems(), 1 + 20);
  EXPECT_EQ(label("t_gold"), "5100");
  EXPECT_EQ(state(1), 2);
  EXPECT_EQ(row(1).tag(), "Untagged");
  EXPECT_EQ(tint(1), kGrey);
  EXPECT_EQ(row(1).child("reward")->localPosition(), (engine::Vec3{1.3f, 9999.15f, 0}));
  // Another touch, or a call by name, pays nothing more.
  h.step(60);
  press(row(1));
  h.world().sendMessage(row(1).ref(), "GetAchiv");
  EXPECT_EQ(gold(), 5100);
  // The other waiting row pays its own reward.
  press(row(7));
  EXPECT_EQ(gold(), 5100 + 3000);
  EXPECT_EQ(gems(), 21 + 10);

  // Collected rows stay grey and silent at later starts.
  ASSERT_TRUE(h.load("MainMenu"));
  h.step(2);
  EXPECT_FALSE(markerShown());
  EXPECT_EQ(tint(1), kGrey);
  EXPECT_EQ(row(7).tag(), "Untagged");
  EXPECT_FALSE(row(7).child("lock"));
  EXPECT_EQ(row(7).child("reward")->localPosition(), (engine::Vec3{1.3f, 9999.15f, 0}));
}

}  // namespace
