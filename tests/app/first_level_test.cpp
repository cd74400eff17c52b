// The first story level is for newcomers: the hero steered only with the
// keys, the simplest way a new player fights (support::newcomerWish), wins it.
#include <SDL_scancode.h>
#include <gtest/gtest.h>

#include "game/profile/first_start.h"
#include "support/harness.h"
#include "support/newcomer_pilot.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kMaxFrames = 60 * 180;  // three minutes

void press(engine::Input& input, engine::Vec2 d) {
  input.injectKey(SDL_SCANCODE_RIGHT, d.x > 0.3f);
  input.injectKey(SDL_SCANCODE_LEFT, d.x < -0.3f);
  input.injectKey(SDL_SCANCODE_UP, d.y > 0.3f);
  input.injectKey(SDL_SCANCODE_DOWN, d.y < -0.3f);
}

TEST(FirstLevel, IsWonWithTheArrowKeysAlone) {
  for (uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    support::Harness h(seed);
    game::ensureFirstStart(h.runtime().store(), h.world().random());
    ASSERT_TRUE(h.load("1"));
    bool won = false;
    for (int i = 0; i < kMaxFrames && !won; ++i) {
      const support::PilotWish wish = support::newcomerWish(h.world(), i);
      h.input().injectKey(SDL_SCANCODE_SPACE, wish.pressOn);
      press(h.input(), wish.direction);
      h.step(1, kFrame);
      won = static_cast<bool>(h.world().tryFind("victoryMainPrefab"));
    }
    EXPECT_TRUE(won) << (h.world().tryFind("defeatMainPrefab") ? "lost" : "no end in 3 minutes");
  }
}

}  // namespace
