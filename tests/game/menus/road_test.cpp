// The loop between the menu and the fights, played by tapping buttons by
// name: the menu loads a fight, the fight's panel leads back to the menu (or
// on to the next level), and the menu shows what the fight paid.
#include <gtest/gtest.h>

#include <string>

#include "game/tutorials/lesson_pilot.h"
#include "menu_fixture.h"

namespace {

using menu_testing::MenuTest;

constexpr int kSecond = 60;  // frames

class RoadTest : public MenuTest {
 protected:
  // Every opponent of the fight falls at once.
  void winTheFight() {
    for (int round = 0; round < 10 && !h.world().tryFind("victoryMainPrefab"); ++round) {
      support::knockOutBots(h.world());
      h.step(kSecond);
    }
    ASSERT_TRUE(h.world().tryFind("victoryMainPrefab"))
        << "no victory in " << h.world().sceneName();
    h.step(6 * kSecond);  // the panel's rewards, then its buttons
  }
  // A button of the end-of-fight panel (the pause menu has one of the same name).
  void pressOnPanel(std::string_view button) {
    engine::Object* b = h.find("victoryMainPrefab").descendant(button);
    ASSERT_TRUE(b) << button;
    press(*b);
  }
  // Runs frames until the scene changes (the load happens at a frame's end).
  void waitForScene() {
    const std::string from = h.world().sceneName();
    for (int i = 0; i < 6 * kSecond && h.world().sceneName() == from; ++i) h.step(1);
    h.step(2);
  }
  // The first two levels are lessons: their hints are answered first, as a
  // self-playing run answers them.
  void passTheLesson() {
    game::LessonPilot pilot;
    for (int i = 0; i < 120 * kSecond && pilot.answer(h.world(), h.input()); ++i) h.step(1);
  }
};

TEST_F(RoadTest, AStoryFightFromTheMenuBackToTheMenuWithWhatItPaid) {
  openMenu();
  press("b_play");
  ASSERT_EQ(h.world().sceneName(), "Intro") << "the first level begins with the intro";
  waitForScene();
  ASSERT_EQ(h.world().sceneName(), "1");
  EXPECT_EQ(store().getInt(game::keys::kGameModes), 1);
  passTheLesson();
  h.step(5 * kSecond);  // the countdown
  winTheFight();
  const int paidGold = gold();
  EXPECT_GT(paidGold, 2000);
  EXPECT_EQ(store().getString(game::keys::kStoryLevel), "2");
  pressOnPanel("b_exit");
  waitForScene();
  ASSERT_EQ(h.world().sceneName(), "MainMenu");
  EXPECT_EQ(label("t_gold"), std::to_string(paidGold));
  EXPECT_EQ(label("t_numChapter"), "2");
  EXPECT_EQ(rootX(), 0);
  // The next level straight from the panel.
  press("b_play");
  waitForScene();
  ASSERT_EQ(h.world().sceneName(), "2");
  passTheLesson();  // its opponent enters at its end
  h.step(5 * kSecond);
  winTheFight();
  pressOnPanel("b_nextLevel");
  waitForScene();
  EXPECT_EQ(h.world().sceneName(), "3");
}

TEST_F(RoadTest, SurvivalFromThePlayPage) {
  existingProfile();
  openMenu();
  press("b_arrowRight");
  press("b_play");
  waitForScene();
  const std::string scene = h.world().sceneName();
  EXPECT_EQ(scene.substr(1), "Survival") << scene;
}

TEST_F(RoadTest, AnArenaFromTheMultiplayerPageAndBackOntoIt) {
  existingProfile();
  store().setString(game::keys::kStoryLevel, "11");
  openMenu();
  press("b_online");
  press("b_5players");
  press("b_playMultiplayer");
  waitForScene();
  const std::string scene = h.world().sceneName();
  ASSERT_EQ(scene.substr(1), "multiplayer5") << scene;
  EXPECT_EQ(store().getInt(game::keys::kGameModes), 2);
  h.step(5 * kSecond);
  winTheFight();
  pressOnPanel("b_exit");
  waitForScene();
  ASSERT_EQ(h.world().sceneName(), "MainMenu");
  EXPECT_EQ(rootX(), 100);
  EXPECT_GE(store().getInt(game::keys::kWins), 1);
}

}  // namespace
