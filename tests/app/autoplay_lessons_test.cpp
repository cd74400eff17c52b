// A self-playing run (--autoplay) gets through the two lessons as a player
// would and wins both levels.
#include <gtest/gtest.h>

#include "app/autoplay.h"
#include "game/profile/first_start.h"

namespace {

constexpr int kMaxFrames = 60 * 60 * 8;  // eight minutes

class AutoplayLesson : public ::testing::TestWithParam<const char*> {};

TEST_P(AutoplayLesson, FinishesTheLevelWithAVictory) {
  engine::FixedClock clock({2026, 12, 22, 12, 0, 0});
  app::RuntimeConfig config;
  config.assets = TF_ASSET_DIR;
  config.seed = 3;
  config.clock = &clock;
  config.ads = engine::AdPolicy::Watch;
  app::Runtime runtime(config);
  game::ensureFirstStart(runtime.store(), runtime.world().random());
  app::Autoplay::enterStoryLevel(runtime.store(), GetParam());
  ASSERT_TRUE(runtime.start(GetParam()));
  app::Autoplay autoplay(runtime, 9);
  for (int i = 0; i < kMaxFrames && !autoplay.finished(); ++i) {
    runtime.world().frame(1.0f / 60);
    autoplay.afterFrame();
  }
  EXPECT_NE(autoplay.summary().find("victory"), std::string::npos) << autoplay.summary();
}

INSTANTIATE_TEST_SUITE_P(Lessons, AutoplayLesson, ::testing::Values("1", "2"));

}  // namespace
