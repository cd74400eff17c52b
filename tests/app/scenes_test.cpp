// Every scene of the build, with every component type of the game, loads and
// plays for a while without a single silent step failure.
#include <gtest/gtest.h>

#include "app/runtime.h"
#include "game/profile/first_start.h"

namespace {

constexpr int kFramesPerScene = 60 * 20;  // 20 s at 60 frames per second

app::RuntimeConfig headlessConfig(engine::Clock& clock) {
  app::RuntimeConfig config;
  config.seed = 7;
  config.clock = &clock;
  config.ads = engine::AdPolicy::Watch;
  return config;
}

TEST(EveryScene, LoadsAndPlaysWithoutStepFailures) {
  engine::FixedClock clock({2026, 12, 22, 12, 0, 0});
  app::Runtime probe(headlessConfig(clock));
  const std::vector<std::string> names = probe.catalog().names();
  ASSERT_FALSE(names.empty());
  EXPECT_TRUE(probe.catalog().listErrors().empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    app::Runtime runtime(headlessConfig(clock));
    game::ensureFirstStart(runtime.store(), runtime.world().random());
    ASSERT_TRUE(runtime.start(name)) << runtime.log().lines().back().text;
    for (int i = 0; i < kFramesPerScene; ++i) runtime.world().frame(1.0f / 60);
    std::string failures;
    for (const auto& [type, count] : runtime.world().failureCounts())
      failures += type + " x" + std::to_string(count) + "; ";
    EXPECT_EQ(runtime.world().totalFailures(), 0) << failures;
  }
}

}  // namespace
