/*
 * Drives a simulated ad host the way a game would: requests go in by method name through callVoid,
 * time passes only through tick, and touches arrive through tap. What the player would see is read
 * from overlay, and answers to rewarded videos wait in a queue until drain hands them over and
 * empties it. The policy given at construction decides whether a request shows a card, is answered
 * at once or is ignored. The tests therefore follow one pattern of request, ticks and taps, then a
 * look at the overlay and the queue. The last test covers reading a policy from its name.
 */
#include "engine/host/simulated_host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Card = AdOverlay::Card;

// One frame at 60 frames a second, in seconds as tick expects.
constexpr float kFrame = 1.0f / 60;

// Matches a callback sent to the given object's OnReward. The argument is text: "1" when the video
// was watched to its end, "0" when it was skipped or refused.
auto answer(const std::string& object, const std::string& result) {
  return AllOf(Field(&HostCallback::object, object), Field(&HostCallback::method, "OnReward"),
               Field(&HostCallback::argument, result));
}

// Gives a point to tap inside a button or banner: x 0.2 with width 0.4 gives 0.4.
Vec2 centre(const ScreenRect& r) {
  return {r.x + r.width / 2, r.y + r.height / 2};
}

// Hosts made in one test write to the same log_. make() fixes the callback object as "AdService";
// a test that needs another name or an interstitial window builds its host directly.
class SimulatedHostTest : public ::testing::Test {
 protected:
  SimulatedHost make(AdPolicy policy) { return SimulatedHost(log_, policy, "AdService"); }
  Log log_;
};

TEST_F(SimulatedHostTest, WatchedRewardedAnswersOneOnceTheCountdownEndsAndNotBefore) {
  // Built without make() so that a different name shows the answer going to the object given here.
  SimulatedHost host(log_, AdPolicy::Interactive, "ShopAds");
  host.callVoid("ShowRewardVideoAd", {});
  EXPECT_EQ(host.overlay().card, Card::Rewarded);
  EXPECT_FALSE(host.overlay().skipButton.empty());

  int frames = 0;
  // The limit of 1000 frames, about 16.7 seconds, ends the loop if the card never closes. The
  // queue is checked before each tick, so an early answer fails at the frame where it appears.
  while (host.overlay().card == Card::Rewarded && frames < 1000) {
    ASSERT_THAT(host.drain(), IsEmpty()) << "answered after " << frames << " frames";
    EXPECT_TRUE(host.blocksInput());
    host.tick(kFrame);
    ++frames;
  }
  // Adding 1/60 many times in float can end a frame early or late, hence the tolerance of two
  // frames.
  EXPECT_NEAR(frames * kFrame, SimulatedHost::kRewardedSeconds, 2 * kFrame);
  EXPECT_THAT(host.drain(), ElementsAre(answer("ShopAds", "1")));
  EXPECT_FALSE(host.blocksInput());

  // The answer was taken by the drain above, and more time must not produce another.
  host.tick(10);
  EXPECT_THAT(host.drain(), IsEmpty());
}

TEST_F(SimulatedHostTest, CountdownShowsTheSecondsLeft) {
  SimulatedHost host = make(AdPolicy::Interactive);
  host.callVoid("ShowRewardVideoAd", {});
  host.tick(1.25f);
  EXPECT_FLOAT_EQ(host.overlay().secondsLeft, SimulatedHost::kRewardedSeconds - 1.25f);
}

TEST_F(SimulatedHostTest, SkipButtonAnswersZeroAtOnceAndOtherTapsOnTheCardDoNothing) {
  SimulatedHost host = make(AdPolicy::Interactive);
  host.callVoid("ShowRewardVideoAd", {});
  // Moves past the tap grace, so the taps below reach the card.
  host.tick(1);

  // True means the card took the tap, not that the tap did something: the video goes on and
  // nothing is answered.
  EXPECT_TRUE(host.tap({0.5f, 0.5f}));
  EXPECT_EQ(host.overlay().card, Card::Rewarded);
  EXPECT_THAT(host.drain(), IsEmpty());

  EXPECT_TRUE(host.tap(centre(host.overlay().skipButton)));
  EXPECT_EQ(host.overlay().card, Card::None);
  EXPECT_THAT(host.drain(), ElementsAre(answer("AdService", "0")));
  // The countdown of a skipped video must not go on and add a "1" after the "0".
  host.tick(5);
  EXPECT_THAT(host.drain(), IsEmpty());
}

TEST_F(SimulatedHostTest, WatchRunsEveryCardOutAndIgnoresTaps) {
  // Under Watch the button rectangles are empty, so a second, interactive host is used to find the
  // spot where the skip button would be.
  SimulatedHost interactive = make(AdPolicy::Interactive);
  interactive.callVoid("ShowRewardVideoAd", {});
  const Vec2 skipSpot = centre(interactive.overlay().skipButton);

  SimulatedHost host = make(AdPolicy::Watch);
  host.callVoid("ShowRewardVideoAd", {});
  EXPECT_TRUE(host.overlay().skipButton.empty());
  host.tick(SimulatedHost::kTapGraceSeconds);
  EXPECT_TRUE(host.tap(skipSpot));
  EXPECT_TRUE(host.blocksInput());
  // Together with the grace already spent this adds up to exactly kRewardedSeconds, so the tap
  // neither shortened nor lengthened the video.
  host.tick(SimulatedHost::kRewardedSeconds - SimulatedHost::kTapGraceSeconds);
  EXPECT_THAT(host.drain(), ElementsAre(answer("AdService", "1")));

  host.callVoid("ShowInterstitial", {});
  EXPECT_TRUE(host.overlay().closeButton.empty());
  host.tick(SimulatedHost::kInterstitialSeconds);
  EXPECT_EQ(host.overlay().card, Card::None);
}

TEST_F(SimulatedHostTest, SkipRefusesEveryRewardAtOnceAndShowsNoCard) {
  SimulatedHost host = make(AdPolicy::Skip);
  host.callVoid("ShowRewardVideoAd", {});
  EXPECT_FALSE(host.blocksInput());
  // There has been no tick yet: the refusal is queued by the call itself.
  EXPECT_THAT(host.drain(), ElementsAre(answer("AdService", "0")));

  host.callVoid("ShowInterstitial", {});
  EXPECT_EQ(host.overlay().card, Card::None);
  host.callVoid("ShowRewardVideoAd", {});
  host.callVoid("ShowRewardVideoAd", {});
  // Two requests before a drain give two answers, and the interstitial between the drains adds
  // none.
  EXPECT_THAT(host.drain(), ElementsAre(answer("AdService", "0"), answer("AdService", "0")));
}

TEST_F(SimulatedHostTest, OffShowsNothingAndNeverAnswers) {
  SimulatedHost host = make(AdPolicy::Off);
  host.callVoid("ShowBanner", {7});
  host.callVoid("ShowInterstitial", {});
  host.callVoid("ShowRewardVideoAd", {});
  host.tick(10);
  AdOverlay shown = host.overlay();
  EXPECT_EQ(shown.card, Card::None);
  EXPECT_FALSE(shown.bannerShown);
  EXPECT_FALSE(host.blocksInput());
  // The spot is near the bottom edge, where a banner asked for with code 7 would lie; the tap
  // passes through to the game.
  EXPECT_FALSE(host.tap({0.5f, 0.95f}));
  EXPECT_THAT(host.drain(), IsEmpty());
  // Off ignores known requests, but a name the host does not have is still an error.
  EXPECT_THROW(host.callVoid("ShowVideo", {}), HostCallError);
}

// A player's window has no ad network: an interstitial asked for anywhere
// (page changes, pause, the end of a fight) shows nothing and holds no input,
// while a rewarded video stays the card that grants or can be skipped.
TEST_F(SimulatedHostTest, DesktopAnswersInterstitialsAtOnceAndKeepsTheRewardedCard) {
  SimulatedHost host = make(AdPolicy::Desktop);
  for (int i = 0; i < 3; ++i) host.callVoid("ShowInterstitial", {});
  EXPECT_EQ(host.overlay().card, Card::None);
  EXPECT_FALSE(host.blocksInput());
  EXPECT_FALSE(host.tap({0.5f, 0.5f}));

  host.callVoid("ShowRewardVideoAd", {});
  EXPECT_EQ(host.overlay().card, Card::Rewarded);
  EXPECT_FALSE(host.overlay().skipButton.empty());
  // The extra 0.1 s keeps the check clear of rounding at the very end of the countdown.
  host.tick(SimulatedHost::kRewardedSeconds + 0.1f);
  EXPECT_THAT(host.drain(), ElementsAre(answer("AdService", "1")));
  EXPECT_FALSE(host.blocksInput());
}

TEST_F(SimulatedHostTest, InterstitialClosesItselfAfterItsTime) {
  SimulatedHost host = make(AdPolicy::Interactive);
  host.callVoid("ShowInterstitial", {});
  EXPECT_TRUE(host.blocksInput());
  host.tick(SimulatedHost::kInterstitialSeconds - 0.1f);
  EXPECT_EQ(host.overlay().card, Card::Interstitial);
  // The two ticks add up to kInterstitialSeconds, the moment at which the card closes.
  host.tick(0.1f);
  EXPECT_EQ(host.overlay().card, Card::None);
  EXPECT_FALSE(host.blocksInput());
  // Unlike a rewarded video, an interstitial sends no callback when it ends.
  EXPECT_THAT(host.drain(), IsEmpty());
}

TEST_F(SimulatedHostTest, CloseButtonEndsTheInterstitialEarly) {
  SimulatedHost host = make(AdPolicy::Interactive);
  host.callVoid("ShowInterstitial", {});
  // Waiting exactly the grace time is enough for taps to count.
  host.tick(SimulatedHost::kTapGraceSeconds);
  EXPECT_TRUE(host.tap({0.5f, 0.5f}));
  EXPECT_EQ(host.overlay().card, Card::Interstitial);
  EXPECT_TRUE(host.tap(centre(host.overlay().closeButton)));
  EXPECT_EQ(host.overlay().card, Card::None);
  // The same tap was taken while the card was up; with the card gone it goes through to the game.
  EXPECT_FALSE(host.tap({0.5f, 0.5f}));
}

// A card that shows up late (the pause menu's) must not eat the tap the player
// aimed at what was there a moment before; its buttons wait as well.
TEST_F(SimulatedHostTest, ACardTakesNoTapInItsFirstMoments) {
  for (const char* method : {"ShowInterstitial", "ShowRewardVideoAd"}) {
    SCOPED_TRACE(method);
    SimulatedHost host = make(AdPolicy::Interactive);
    // Time that passes before the request must not use up the grace, which starts when the card
    // shows.
    host.tick(5);
    host.callVoid(method, {});
    const AdOverlay shown = host.overlay();
    // An interstitial has a close button and a rewarded video a skip button; the other rectangle
    // is empty, which tells them apart.
    const Vec2 button = centre(shown.closeButton.empty() ? shown.skipButton : shown.closeButton);
    host.tick(SimulatedHost::kTapGraceSeconds - 0.1f);
    EXPECT_TRUE(host.inGrace());
    // False lets the tap go on to whatever lies under the card.
    EXPECT_FALSE(host.tap({0.5f, 0.5f}));
    EXPECT_FALSE(host.tap(button));
    EXPECT_EQ(host.overlay().card, shown.card);
    host.tick(0.1f);
    EXPECT_FALSE(host.inGrace());
    EXPECT_TRUE(host.tap({0.5f, 0.5f}));
    EXPECT_TRUE(host.tap(button));
    EXPECT_EQ(host.overlay().card, Card::None);
  }
}

TEST_F(SimulatedHostTest, AnInterstitialDuringOneNeitherStacksNorRestarts) {
  SimulatedHost host = make(AdPolicy::Interactive);
  host.callVoid("ShowInterstitial", {});
  host.tick(1);
  host.callVoid("ShowInterstitial", {});
  // One second has already passed, so this completes the first card's time. A restarted card would
  // still have a second to run, and a stacked one would now be showing.
  host.tick(SimulatedHost::kInterstitialSeconds - 1);
  EXPECT_EQ(host.overlay().card, Card::None);
}

// The window runs in real time from the moment a card shows.
TEST_F(SimulatedHostTest, AtMostOneInterstitialCardPerWindowTheOthersAnsweredWithNothing) {
  for (AdPolicy policy : {AdPolicy::Interactive, AdPolicy::Watch}) {
    // The last argument is the length of the window in seconds.
    SimulatedHost host(log_, policy, "AdService", 60);
    host.callVoid("ShowInterstitial", {});
    EXPECT_EQ(host.overlay().card, Card::Interstitial);
    host.tick(SimulatedHost::kInterstitialSeconds);
    host.tick(58);  // 59.5 s after the card showed
    host.callVoid("ShowInterstitial", {});
    EXPECT_EQ(host.overlay().card, Card::None);
    EXPECT_FALSE(host.blocksInput());
    EXPECT_THAT(host.drain(), IsEmpty());
    // 59.5 + 0.6 = 60.1 seconds since the first card showed, just past the window of 60.
    host.tick(0.6f);
    host.callVoid("ShowInterstitial", {});
    EXPECT_EQ(host.overlay().card, Card::Interstitial);
    host.tick(SimulatedHost::kInterstitialSeconds);
    // The second card opened a new window when it showed, so this request falls inside it and is
    // refused.
    host.callVoid("ShowInterstitial", {});
    EXPECT_EQ(host.overlay().card, Card::None);
    // Rewarded videos are what the player asks for: never capped.
    host.callVoid("ShowRewardVideoAd", {});
    EXPECT_EQ(host.overlay().card, Card::Rewarded);
  }
}

TEST_F(SimulatedHostTest, RewardedReplacesAnInterstitialButNotTheOtherWayRound) {
  SimulatedHost host = make(AdPolicy::Interactive);
  host.callVoid("ShowInterstitial", {});
  host.callVoid("ShowRewardVideoAd", {});
  EXPECT_EQ(host.overlay().card, Card::Rewarded);
  // The video starts with its full time and takes nothing over from the card it replaced.
  EXPECT_FLOAT_EQ(host.overlay().secondsLeft, SimulatedHost::kRewardedSeconds);

  host.tick(1);
  host.callVoid("ShowInterstitial", {});
  // A second rewarded request during a video is dropped: the countdown does not restart, and the
  // single "1" below shows that it gets no answer of its own.
  host.callVoid("ShowRewardVideoAd", {});
  EXPECT_EQ(host.overlay().card, Card::Rewarded);
  host.tick(SimulatedHost::kRewardedSeconds - 1);
  EXPECT_THAT(host.drain(), ElementsAre(answer("AdService", "1")));
  EXPECT_EQ(host.overlay().card, Card::None);
}

TEST_F(SimulatedHostTest, BannerGoesToTheBottomForSevenAndToTheTopOtherwise) {
  struct Case {
    int code;
    bool bottom;
  };
  // 8 and -7 are there to show that the code is compared with exactly 7, not by sign or as a
  // threshold.
  for (Case c : {Case{7, true}, Case{0, false}, Case{1, false}, Case{8, false}, Case{-7, false}}) {
    SCOPED_TRACE(c.code);
    SimulatedHost host = make(AdPolicy::Interactive);
    host.callVoid("ShowBanner", {c.code});
    AdOverlay shown = host.overlay();
    EXPECT_TRUE(shown.bannerShown);
    EXPECT_EQ(shown.bannerBottom, c.bottom);
    EXPECT_FLOAT_EQ(shown.bannerRect.width, 1);
    // Screen positions run from 0 at the top to 1 at the bottom, so a bottom banner ends at 1 and
    // a top one starts at 0.
    EXPECT_FLOAT_EQ(c.bottom ? shown.bannerRect.y + shown.bannerRect.height : shown.bannerRect.y,
                    c.bottom ? 1 : 0);
    EXPECT_FALSE(host.blocksInput());
    // A banner takes taps on itself at once, with no grace time, and leaves the rest of the screen
    // to the game.
    EXPECT_TRUE(host.tap(centre(shown.bannerRect)));
    EXPECT_FALSE(host.tap({0.5f, 0.5f}));
  }
}

TEST_F(SimulatedHostTest, HideBannerHidesItAndABannerCanMove) {
  SimulatedHost host = make(AdPolicy::Interactive);
  host.callVoid("ShowBanner", {7});
  // A second request moves the banner with no HideBanner in between; code 2 puts it at the top.
  host.callVoid("ShowBanner", {2});
  EXPECT_FALSE(host.overlay().bannerBottom);
  host.callVoid("HideBanner", {});
  EXPECT_FALSE(host.overlay().bannerShown);
  EXPECT_TRUE(host.overlay().bannerRect.empty());
  // This spot is near the top edge, where the banner lay before it was hidden; it no longer takes
  // taps.
  EXPECT_FALSE(host.tap({0.5f, 0.05f}));
}

TEST_F(SimulatedHostTest, AccountPagesAreOnlyLogged) {
  SimulatedHost host = make(AdPolicy::Interactive);
  // These are known methods, so they do not throw, but their whole visible effect is a log line.
  for (const char* method : {"Logout", "ShowPrivacy", "ShowAgreement"}) {
    host.callVoid(method, {});
    EXPECT_TRUE(log_.contains(std::string("host: ") + method + " (desktop has no account pages)"));
  }
  EXPECT_EQ(host.overlay().card, Card::None);
  EXPECT_THAT(host.drain(), IsEmpty());
}

TEST_F(SimulatedHostTest, UnknownMethodsAndWrongArgumentsThrow) {
  SimulatedHost host = make(AdPolicy::Interactive);
  EXPECT_THAT([&] { host.callVoid("ShowInterstitialAd", {}); },
              ::testing::ThrowsMessage<HostCallError>("no such host method: ShowInterstitialAd()"));
  // Arguments are part of the lookup: a known name with the wrong ones fails just like an unknown
  // name, and the message lists the types received.
  EXPECT_THAT([&] { host.callVoid("ShowBanner", {}); },
              ::testing::ThrowsMessage<HostCallError>("no such host method: ShowBanner()"));
  // A float is refused, not rounded to an int code.
  EXPECT_THAT([&] { host.callVoid("ShowBanner", {0.5f}); },
              ::testing::ThrowsMessage<HostCallError>("no such host method: ShowBanner(float)"));
  EXPECT_THAT(
      [&] {
        host.callVoid("HideBanner", {std::string("top"), 1});
      },
      ::testing::ThrowsMessage<HostCallError>(
          HasSubstr("no such host method: HideBanner(text, int)")));
  // The failed ShowBanner calls must leave no banner behind.
  EXPECT_FALSE(host.overlay().bannerShown);
}

TEST(AdPolicyTest, ParsesTheFiveNamesAndRejectsOthers) {
  EXPECT_EQ(parseAdPolicy("desktop"), AdPolicy::Desktop);
  EXPECT_EQ(parseAdPolicy("interactive"), AdPolicy::Interactive);
  EXPECT_EQ(parseAdPolicy("watch"), AdPolicy::Watch);
  EXPECT_EQ(parseAdPolicy("skip"), AdPolicy::Skip);
  EXPECT_EQ(parseAdPolicy("off"), AdPolicy::Off);
  // Names must match exactly: the empty text, a capital letter and a trailing space are each
  // rejected, with a message that lists the accepted names.
  for (const char* bad : {"", "Watch", "on", "watch "}) {
    EXPECT_THAT([&] { parseAdPolicy(bad); },
                ::testing::ThrowsMessage<std::invalid_argument>(
                    HasSubstr("(expected desktop, interactive, watch, skip or off)")))
        << bad;
  }
}

}  // namespace
}  // namespace engine
