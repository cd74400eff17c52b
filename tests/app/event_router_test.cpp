// Window events reach the ads first; while a card covers the Sandbox, its
// own input waits, but nothing let go under the card stays held.
#include "app/event_router.h"

#include <gtest/gtest.h>

#include "engine/input/joystick.h"
#include "engine/platform/sdl_events.h"
#include "engine/render/canvas_button.h"
#include "engine/render/text_label.h"
#include "support/harness.h"

namespace {

using app::Route;
using engine::Vec2;

// A left-button event at a pixel position, cut to whole pixels. The which argument is the mouse's
// id; SDL_TOUCH_MOUSEID marks the copy SDL makes of a finger.
SDL_Event mouse(Uint32 type, Vec2 at, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = static_cast<Sint32>(at.x);
  e.button.y = static_cast<Sint32>(at.y);
  return e;
}

SDL_Event key(Uint32 type, SDL_Scancode code) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse's pixels.
SDL_Event finger(Uint32 type, Vec2 normalized) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.x = normalized.x;
  e.tfinger.y = normalized.y;
  return e;
}

class RouterTest : public ::testing::Test {
 protected:
  RouterTest() : h(config()) {
    EXPECT_TRUE(h.load("Sandbox"));
    h.step();
  }
  static support::HarnessConfig config() {
    support::HarnessConfig c;
    c.ads = engine::AdPolicy::Interactive;
    return c;
  }
  // Sends a raw SDL event through the translation and the router, and returns where it went, so a
  // test can check the route apart from its effect.
  Route route(const SDL_Event& e) {
    return app::routeEvent(h.runtime(), engine::translateSdlEvent(e));
  }
  // Asks for a rewarded video through the Sandbox's button; its card has a skip button.
  void showRewardedCard() {
    h.tap("AdButton");
    h.step();
    ASSERT_TRUE(h.host().blocksInput());
    // Moves the host past its grace time, in which taps still reach the game; the tests of a
    // blocking card need it over.
    h.host().tick(engine::SimulatedHost::kTapGraceSeconds);
  }
  int clicks(const char* button) { return h.find(button).require<engine::CanvasButton>().clicks(); }
  // The centre in fractions of the screen, as the button's rectangle is kept: x 0.8 with width 0.1
  // gives 0.85. A finger event takes it as it is, a mouse event needs it times 1280 and 720.
  Vec2 skipCentre() {
    const engine::ScreenRect r = h.host().overlay().skipButton;
    return {r.x + r.width / 2, r.y + r.height / 2};
  }

  support::Harness h;
};

TEST_F(RouterTest, WithoutACardEventsReachTheGame) {
  const Vec2 at = h.screenPosition("InterstitialButton");
  EXPECT_EQ(route(mouse(SDL_MOUSEBUTTONDOWN, at)), Route::Input);
  EXPECT_EQ(route(mouse(SDL_MOUSEBUTTONUP, at)), Route::Input);
  EXPECT_EQ(route(key(SDL_KEYDOWN, SDL_SCANCODE_D)), Route::Input);
  h.step();
  EXPECT_EQ(clicks("InterstitialButton"), 1);
  EXPECT_TRUE(h.input().keyHeld(SDL_SCANCODE_D));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(route(quit), Route::Quit);
}

TEST_F(RouterTest, ACardTakesEveryTouchAndHoldsPressesButNotReleases) {
  showRewardedCard();
  EXPECT_EQ(h.tap("InterstitialButton"), Route::Ads);
  EXPECT_EQ(route(key(SDL_KEYDOWN, SDL_SCANCODE_D)), Route::Held);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  EXPECT_EQ(route(motion), Route::Held);
  // A was not pressed before, so its release passes for being a release, not because the key was
  // held.
  EXPECT_EQ(route(key(SDL_KEYUP, SDL_SCANCODE_A)), Route::Input);
  h.step();
  EXPECT_EQ(clicks("InterstitialButton"), 0);
  // The press of D was not put off until the next frame either.
  EXPECT_FALSE(h.input().keyHeld(SDL_SCANCODE_D));
  EXPECT_TRUE(h.host().blocksInput()) << "a touch off the skip button leaves the card up";
}

TEST_F(RouterTest, TheSkipButtonClosesTheCardWithoutAReward) {
  showRewardedCard();
  const Vec2 skip = skipCentre();
  // The mouse copy of a finger is not a second tap: the finger event is the one.
  EXPECT_EQ(route(mouse(SDL_MOUSEBUTTONDOWN, {skip.x * 1280, skip.y * 720}, SDL_TOUCH_MOUSEID)),
            Route::Held);
  // The held mouse copy must leave the card up, or the finger event below would have nothing to
  // close.
  EXPECT_TRUE(h.host().blocksInput());
  EXPECT_EQ(route(finger(SDL_FINGERDOWN, skip)), Route::Ads);
  EXPECT_FALSE(h.host().blocksInput());
  h.step(2);
  EXPECT_EQ(h.find("RewardLabel").require<engine::TextLabel>().text, "No reward yet");
  // The same tap that goes to the ads under a card reaches the game again.
  EXPECT_EQ(h.tap("InterstitialButton"), Route::Input);
}

TEST_F(RouterTest, ATapInTheCardsFirstMomentsReachesTheGame) {
  h.tap("AdButton");
  h.step();
  // No tick of the host's clock here, unlike in showRewardedCard, so the card is still in its
  // grace time.
  ASSERT_TRUE(h.host().inGrace());
  EXPECT_EQ(h.tap("InterstitialButton"), Route::Input);
  h.step();
  EXPECT_EQ(clicks("InterstitialButton"), 1);
  EXPECT_TRUE(h.host().blocksInput()) << "the card itself stays";
}

TEST_F(RouterTest, AStickLetGoUnderTheCardIsReleased) {
  // A finger, so the mouse is free to press the ad button.
  const Vec2 at = h.screenPosition("Joystick");
  // Pixels to fractions for the finger: (320, 180) becomes (0.25, 0.25).
  const Vec2 stick{at.x / 1280, at.y / 720};
  route(finger(SDL_FINGERDOWN, stick));
  h.step();
  auto& joystick = h.find("Joystick").require<engine::Joystick>();
  // Without a stick held before the card comes, the last check would pass without proving
  // anything.
  ASSERT_TRUE(joystick.held());
  showRewardedCard();
  EXPECT_EQ(route(finger(SDL_FINGERUP, stick)), Route::Input);
  h.step();
  EXPECT_FALSE(joystick.held());
}

}  // namespace
