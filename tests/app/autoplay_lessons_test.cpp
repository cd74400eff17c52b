// A self-playing run (--autoplay) gets through the two lessons as a player
// would and wins both levels.
#include <gtest/gtest.h>

#include "app/autoplay.h"
#include "game/profile/first_start.h"
#include "support/harness.h"

namespace {

constexpr int kMaxFrames = 60 * 60 * 8;  // eight minutes

class AutoplayLesson : public ::testing::TestWithParam<const char*> {};

TEST_P(AutoplayLesson, FinishesTheLevelWithAVictory) {
  support::Harness h(3);
  h.clock().set({2026, 12, 22, 12, 0, 0});
  game::ensureFirstStart(h.store(), h.world().random());
  app::Autoplay::enterStoryLevel(h.store(), GetParam());
  ASSERT_TRUE(h.load(GetParam()));
  app::Autoplay autoplay(h.runtime(), 9);
  for (int i = 0; i < kMaxFrames && !autoplay.finished(); ++i) {
    h.step();
    autoplay.afterFrame();
  }
  EXPECT_NE(autoplay.summary().find("victory"), std::string::npos) << autoplay.summary();
}

INSTANTIATE_TEST_SUITE_P(Lessons, AutoplayLesson, ::testing::Values("1", "2"));

}  // namespace
