// Every scene of the build, with every component type of the game, loads and
// plays a minute of autoplay without a single silent step failure.
#include <gtest/gtest.h>

#include "app/autoplay.h"
#include "app/scene_kinds.h"
#include "game/opponents/autoplay_pilot.h"
#include "game/profile/first_start.h"
#include "support/harness.h"

namespace {

constexpr int kFrames = 60 * 60;  // 60 s at 60 frames per second

// The list comes from the build's own catalog, so a scene added there is played without a change
// here.
std::vector<std::string> sceneNames() {
  return engine::SceneCatalog(TF_ASSET_DIR).names();
}

class EveryScene : public ::testing::TestWithParam<std::string> {};

// Asks for 45 names: 24 numbered levels, five each of four other kinds, such as "3Survival", and
// the training room.
TEST(SceneList, IsSoundAndHoldsEveryFightScene) {
  engine::SceneCatalog catalog(TF_ASSET_DIR);
  EXPECT_TRUE(catalog.listErrors().empty());
  for (int i = 1; i <= 24; ++i) EXPECT_TRUE(catalog.contains(std::to_string(i))) << i;
  for (int i = 1; i <= 5; ++i) {
    const std::string d = std::to_string(i);
    for (const char* kind : {"Survival", "multiplayer1v1", "multiplayer5", "multiplayer5nw"})
      EXPECT_TRUE(catalog.contains(d + kind)) << d + kind;
  }
  EXPECT_TRUE(catalog.contains("TrainingRoom"));
}

TEST_P(EveryScene, LoadsAndPlaysAMinuteOfAutoplayWithoutStepFailures) {
  support::Harness h(7);
  // A fixed date and time, so that anything depending on the clock behaves the same on every run.
  h.clock().set({2026, 12, 22, 12, 0, 0});
  engine::World& world = h.world();
  game::ensureFirstStart(h.store(), world.random());
  ASSERT_TRUE(h.load(GetParam())) << h.log().lines().back().text;
  // Scenes without a hero have nothing to steer and simply run.
  if (world.tryFind("HERO"))
    game::enableAutoplay(world, 9, h.catalog().loadTemplate(world, "fight/bot_pivot"));
  // Stops early when the game moves on to another scene, which has a test of its own. Failures up
  // to that point still count.
  for (int i = 0; i < kFrames && world.sceneName() == GetParam(); ++i) world.frame(1.0f / 60);
  EXPECT_EQ(world.totalFailures(), 0) << support::failureSummary(world);
}

// As players reach them: every fight scene entered from the menu, one after
// another in one process, so whatever an earlier scene left in the world
// (freed slots, kept objects, the profile) is there when the next loads.
// Each fight's outfitted fighters are armed where they stand, never at the
// parking place, and no step of ours fails on the way.
TEST(EverySceneInOneProcess, PlaysEachFightEnteredFromTheMenu) {
  constexpr int kFightFrames = 60 * 20;
  support::Harness h(11);
  h.clock().set({2026, 12, 22, 12, 0, 0});
  engine::World& world = h.world();
  game::ensureFirstStart(h.store(), world.random());
  for (const std::string& scene : sceneNames()) {
    const std::string_view kind = app::sceneKind(scene);
    if (kind != "story" && kind != "survival" && kind != "arena") continue;
    SCOPED_TRACE(scene);
    ASSERT_TRUE(h.load("MainMenu"));
    h.step(30);
    app::Autoplay::enterStoryLevel(h.store(), scene);
    ASSERT_TRUE(world.requestScene(scene));
    h.step(1);
    ASSERT_EQ(world.sceneName(), scene);
    app::Autoplay autoplay(h.runtime(), 9);
    for (int i = 0; i < kFightFrames && !autoplay.finished(); ++i) {
      world.frame(1.0f / 60);
      autoplay.afterFrame();
    }
    const std::string summary = autoplay.summary();
    EXPECT_NE(summary.find(", parked 0,"), std::string::npos) << summary;
  }
  EXPECT_EQ(world.totalFailures(), 0) << support::failureSummary(world);
}

INSTANTIATE_TEST_SUITE_P(Build, EveryScene, ::testing::ValuesIn(sceneNames()),
                         [](const ::testing::TestParamInfo<std::string>& scene) {
                           return scene.param;
                         });

}  // namespace
