#pragma once
// The desktop's stand-in for the phone's host application: it shows the ads
// the game asks for as cards over the screen and answers a rewarded video the
// way the phone's ad service would, through post(). Cards run in real time
// (tick's realDelta), because the game is paused while an ad shows. Like a
// real ad network it caps interstitials: at most one card per
// interstitialEverySeconds of real time; a request inside that window is
// answered at once with nothing shown. A card takes no tap in its first
// kTapGraceSeconds: a tap that lands before the player could see the card was
// meant for what lies under it, and reaches the game.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/host/host.h"

namespace engine {

class Log;

// How ads behave: Desktop (a player's window, where there is no ad network)
// answers an interstitial at once with nothing shown and plays a rewarded
// video as the short card that grants; Interactive shows every card and waits
// for the player's taps (for trying the cards out); Watch lets every card run
// out by itself and grants every reward; Skip closes every ad at once and
// refuses every reward; Off shows nothing and answers nothing.
enum class AdPolicy { Desktop, Interactive, Watch, Skip, Off };

// "desktop", "interactive", "watch", "skip" or "off"; anything else throws
// std::invalid_argument naming the text and the choices.
AdPolicy parseAdPolicy(std::string_view text);

// A rectangle in normalized screen coordinates: 0..1 both ways, origin top-left.
struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(Vec2 p) const {
    return !empty() && p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  bool operator==(const ScreenRect&) const = default;
};

// What to draw this frame. A card covers the whole screen and reads
// "Advertisement"; a rewarded card also shows secondsLeft. A button rect is
// empty when the card has no such button (under Watch no card has any).
struct AdOverlay {
  enum class Card { None, Interstitial, Rewarded };

  Card card = Card::None;
  float secondsLeft = 0;
  ScreenRect closeButton;
  ScreenRect skipButton;
  bool bannerShown = false;
  bool bannerBottom = false;
  ScreenRect bannerRect;
};

class SimulatedHost final : public Host {
 public:
  static constexpr float kInterstitialSeconds = 1.5f;
  static constexpr float kRewardedSeconds = 3.0f;
  static constexpr float kTapGraceSeconds = 0.5f;

  // adServiceObject names the scene object that receives "OnReward";
  // interstitialEverySeconds 0 shows every interstitial asked for.
  SimulatedHost(Log& log, AdPolicy policy, std::string adServiceObject,
                float interstitialEverySeconds = 0);

  // ShowBanner(int), HideBanner(), ShowInterstitial(), ShowRewardVideoAd(),
  // Logout(), ShowPrivacy(), ShowAgreement(); any other name or argument list
  // throws HostCallError, as the phone's host would.
  void callVoid(const std::string& method, const std::vector<HostArg>& args) override;
  void tick(float realDelta) override;

  // A touch that began at p (normalized). Presses a card's close or skip
  // button under it. True when the ads consumed the touch: any touch while a
  // card shows (past its grace), or one on the banner.
  bool tap(Vec2 p);
  // While a card shows, none of the game's own input may reach the scene,
  // except in the card's grace.
  bool blocksInput() const { return card_ != AdOverlay::Card::None; }
  // The card on screen appeared less than kTapGraceSeconds ago.
  bool inGrace() const {
    return card_ != AdOverlay::Card::None && realTime_ - cardShownAt_ < kTapGraceSeconds;
  }

  AdOverlay overlay() const;
  AdPolicy policy() const { return policy_; }

 private:
  void showInterstitial();
  void showRewarded();
  void answerReward(bool watched);
  void showCard(AdOverlay::Card card, float seconds);

  Log& log_;
  AdPolicy policy_;
  std::string adServiceObject_;
  float interstitialEvery_;
  double realTime_ = 0;  // seconds of real time ticked so far
  double lastInterstitial_ = 0;
  double cardShownAt_ = -kTapGraceSeconds;  // real time the card on screen appeared
  bool interstitialShown_ = false;
  AdOverlay::Card card_ = AdOverlay::Card::None;
  float secondsLeft_ = 0;
  bool bannerShown_ = false;
  bool bannerBottom_ = false;
};

}  // namespace engine
