// Esc in a fight does what the pause button does and closes the pause menu
// again; a window losing its focus pauses the fight too.
#include "engine/platform/sdl_events.h"
#include "match_fixture.h"

namespace match_testing {
namespace {

TEST_F(MatchTest, EscPausesAndResumesAndLosingTheFocusOnlyPauses) {
  game::MainConfig& mc = build();
  frames(10);
  engine::Object& menu = *world.find("pauseMenu");
  auto esc = [&] {
    input.injectKey(SDL_SCANCODE_ESCAPE, true);
    frames(1, 0.0001f);
    input.injectKey(SDL_SCANCODE_ESCAPE, false);
    frames(1, 0.0001f);
  };
  auto paused = [&] {
    return world.timeScale() == 0 && menu.parentObject() == &mainCamera() &&
           menu.localPosition() == engine::Vec3{0, 0, 0} && !mc.Canvas->activeSelf();
  };
  esc();
  EXPECT_TRUE(paused());
  EXPECT_EQ(hostCalls("ShowInterstitial"), 1) << "as the pause button";
  esc();
  EXPECT_FALSE(paused());
  EXPECT_EQ(world.timeScale(), 1);
  EXPECT_TRUE(mc.Canvas->activeSelf());

  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  for (int i = 0; i < 2; ++i) {
    input.handleEvent(engine::translateSdlEvent(lost));
    frames(1, 0.0001f);
    EXPECT_TRUE(paused()) << "a second focus loss keeps the pause";
  }
  tap(*world.find("b_play"));
  EXPECT_FALSE(paused());

  mc.Victory();
  frames(2);
  esc();
  EXPECT_EQ(world.timeScale(), 1) << "a decided fight has no pause";
  EXPECT_EQ(menu.localPosition(), (engine::Vec3{0, 999, 0}));
}

}  // namespace
}  // namespace match_testing
