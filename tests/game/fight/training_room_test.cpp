// The training room as the build ships it: it loads, counts down, starts the
// fight, and never ends by victory.
#include "app/runtime.h"
#include "engine/render/text_label.h"
#include "game/fight/controll.h"
#include "game/profile/first_start.h"
#include "match_fixture.h"

namespace match_testing {
namespace {

struct TrainingRoom : MatchTest {
  game::MainConfig* mc = nullptr;
  void SetUp() override {
    app::registerAllTypes();  // the shipped room holds a sparring bot too
    // As the game does for a fight opened before the menu.
    game::ensureFirstStart(store, world.random());
    world.setSceneSource(&catalog);
    ASSERT_TRUE(world.loadSceneNow("TrainingRoom")) << log.lines().back().text;
    mc = &game::requireMainConfig(world);
  }
  const std::string& countdownText() {
    return world.find("t_countdown")->require<engine::TextLabel>().text;
  }
};

TEST_F(TrainingRoom, CountsDownAndStartsTheFight) {
  auto& hero = world.find("HERO")->child("_BodyMain")->require<game::Controll>();
  run(0.1f);
  EXPECT_EQ(countdownText(), "3");
  EXPECT_FALSE(mc->joy->activeSelf());
  run(0.6f);
  EXPECT_EQ(countdownText(), "2");
  run(0.6f);
  EXPECT_EQ(countdownText(), "1");
  EXPECT_FALSE(hero.startFight);
  run(0.6f);
  EXPECT_EQ(countdownText(), "FIGHT!");
  EXPECT_TRUE(hero.startFight);
  EXPECT_TRUE(mc->joy->activeSelf());
  for (const engine::ObjectRef& p : mc->players)
    EXPECT_TRUE(p->require<game::Controll>().startFight);
  run(1);
  EXPECT_EQ(world.tryFind("t_countdown").get(), nullptr) << "the label hides after the start";
  EXPECT_NE(world.tryFind("w01_shortSword(Clone)").get(), nullptr) << "the equipped weapon";
  EXPECT_EQ(world.totalFailures(), 0) << world.failureCounts().begin()->first;
}

TEST_F(TrainingRoom, ThePauseHoldsTheCountAndARestartFromItRunsAgain) {
  run(0.5f);
  world.setTimeScale(0);
  run(3);
  EXPECT_EQ(world.tryFind("t_countdown").get(), nullptr) << "a held count hides";
  EXPECT_FALSE(mc->startFight);
  world.setTimeScale(1);
  run(0.05f);
  EXPECT_EQ(countdownText(), "3") << "and comes back where it was";
  world.setTimeScale(0);
  // "b_restart" reloads with the game still at speed 0.
  ASSERT_TRUE(world.loadSceneNow("TrainingRoom"));
  mc = &game::requireMainConfig(world);
  run(2);
  EXPECT_EQ(world.timeScale(), 1);
  EXPECT_TRUE(world.find("HERO")->child("_BodyMain")->require<game::Controll>().startFight);
}

TEST_F(TrainingRoom, AllDummiesDownIsNoVictory) {
  run(2);
  mc->deathNum = 3;
  run(0.5f);
  EXPECT_FALSE(mc->gameEnd);
  EXPECT_EQ(world.tryFind("victoryMainPrefab").get(), nullptr);
}

}  // namespace
}  // namespace match_testing
