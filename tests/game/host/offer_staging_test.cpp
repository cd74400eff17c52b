/*
 * Checks how reward offers are placed on screen and how the "ADS" placeholder lives across scenes.
 * The revive offer is triggered by name and acts on the camera, the pause button and the time
 * scale. CheckRewardStat looks for "ADS" as frames pass and moves its own element by the
 * placeholder's rewardReady flag. The placeholder does its work on its first frame, so the tests
 * set its fields after adding it and then step the world.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_types.h"
#include "engine/store/memory_store.h"
#include "game/host/ads_go.h"
#include "game/host/check_reward_stat.h"
#include "game/host/host_types.h"
#include "game/host/ombrel_manager.h"
#include "game/host/reward_revive.h"

namespace {

// A build with one more scene, "1", holding one object.
struct OneSceneSource : engine::SceneSource {
  // Counts actual scene builds, which tells one redirect from a redirect repeated on later frames.
  int builds = 0;
  bool contains(const std::string& name) const override { return name == "1"; }
  bool validate(const std::string&, std::string&) override { return true; }
  void build(engine::World& world, const std::string&) override {
    ++builds;
    world.create("LevelOne");
  }
};

struct OfferStagingTest : ::testing::Test {
  engine::MemoryStore store;
  engine::FixedClock clock;
  engine::Log log;
  engine::World world{store, clock, log, 1};

  OfferStagingTest() {
    engine::registerRenderTypes();
    game::registerHostTypes();
  }
};

TEST_F(OfferStagingTest, ReviveOfferRidesTheCameraAndPausesTheFight) {
  engine::ObjectRef camera = world.create("Main Camera");
  camera->add<engine::Camera>();
  camera->setPosition({5, 3, -10});
  engine::ObjectRef pause = world.create("ButtonPause");
  engine::ObjectRef offer = world.create("reviveHero");
  offer->setPosition({999, 999, 0});
  offer->add<game::rewardRevive>();
  EXPECT_TRUE(world.sendMessage(offer, "DoScript"));
  EXPECT_EQ(offer->parent(), camera);
  // The offer starts far off at 999, so it can match the camera's position, z included, only by
  // being moved there.
  EXPECT_EQ(offer->position(), (engine::Vec3{5, 3, -10}));
  EXPECT_EQ(world.timeScale(), 0);
  // The pause button's removal is checked after a frame of zero length, which advances no time.
  world.frame(0);
  EXPECT_TRUE(pause.empty());
  EXPECT_EQ(world.totalFailures(), 0);
}

TEST_F(OfferStagingTest, ReadyOnlyElementShowsWhileAVideoIsReady) {
  engine::ObjectRef parent = world.create("Panel");
  engine::ObjectRef element = world.create("b_freeSpin", parent);
  element->setLocalPosition({4, 4, 0});
  element->add<game::CheckRewardStat>();
  // Hiding happens on add, before a frame has run, and overwrites the (4, 4) set above.
  EXPECT_EQ(element->localPosition(), (engine::Vec3{0, 9999, 0}));
  world.frame(0.1f);  // no "ADS": stays away
  engine::ObjectRef ads = world.create("ADS");
  auto& placeholder = ads->add<game::ads_go>();
  world.frame(0.1f);
  EXPECT_EQ(element->localPosition(), (engine::Vec3{0, 9999, 0}));
  placeholder.rewardReady = true;
  world.frame(0.1f);
  // Showing puts the element at its parent's origin; the earlier (4, 4) is not restored.
  EXPECT_EQ(element->localPosition(), (engine::Vec3{}));
  EXPECT_EQ(world.totalFailures(), 0);
}

TEST_F(OfferStagingTest, PlaceholderRedirectsOnceOnItsFirstFrameAndOutlivesTheScene) {
  OneSceneSource scenes;
  world.setSceneSource(&scenes);
  engine::ObjectRef ads = world.create("ADS");
  auto& placeholder = ads->add<game::ads_go>();
  placeholder.redirectToScene = "1";
  // Adding the component loads nothing, which leaves room to set redirectToScene before the first
  // frame.
  EXPECT_EQ(placeholder.loads, 0);
  world.frame(0.1f);
  EXPECT_EQ(world.sceneName(), "1");
  // The reference must still hold after the scene change, since the next line reads the component
  // through it.
  ASSERT_FALSE(ads.empty());
  EXPECT_EQ(ads->get<game::ads_go>()->loads, 1);
  world.frame(0.1f);
  world.frame(0.1f);
  EXPECT_EQ(scenes.builds, 1);
}

// Each scene brings its own "ADS"; only the first stays, so a redirect runs
// once in the whole run rather than on every scene's first frame.
TEST_F(OfferStagingTest, ALaterPlaceholderRemovesItself) {
  engine::ObjectRef first = world.create("ADS");
  first->add<game::ads_go>();
  engine::ObjectRef second = world.create("ADS");
  second->add<game::ads_go>().redirectToScene = "1";
  world.frame(0.1f);
  EXPECT_FALSE(second.get());
  EXPECT_TRUE(first.get());
  EXPECT_EQ(world.sceneName(), "");
}

TEST_F(OfferStagingTest, PlaceholderWithoutRedirectStays) {
  engine::ObjectRef ads = world.create("ADS");
  auto& placeholder = ads->add<game::ads_go>();
  world.frame(0.1f);
  // The count goes up on the first frame even when no scene is named, so it does not measure scene
  // changes.
  EXPECT_EQ(placeholder.loads, 1);
  EXPECT_EQ(world.sceneName(), "");
}

}  // namespace
