#include "engine/host/simulated_host.h"

#include <stdexcept>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

// The phone's banner position code for "bottom of the screen"; every other
// code puts the strip at the top.
constexpr int kBannerBottomCode = 7;

constexpr ScreenRect kCloseButton{0.90f, 0.04f, 0.06f, 0.08f};
constexpr ScreenRect kSkipButton{0.80f, 0.86f, 0.16f, 0.09f};
constexpr float kBannerHeight = 0.1f;
// Summed frame times land a hair off a card's length; within this it has run out.
constexpr float kTimeSlack = 1e-4f;

// "ShowBanner(int, text)": how the phone would name a method it lacks.
std::string signature(const std::string& method, const std::vector<HostArg>& args) {
  std::string out = method + "(";
  for (size_t i = 0; i < args.size(); ++i) {
    if (i > 0) out += ", ";
    if (std::holds_alternative<int>(args[i])) out += "int";
    if (std::holds_alternative<float>(args[i])) out += "float";
    if (std::holds_alternative<std::string>(args[i])) out += "text";
  }
  return out + ")";
}

}  // namespace

AdPolicy parseAdPolicy(std::string_view text) {
  if (text == "desktop") return AdPolicy::Desktop;
  if (text == "interactive") return AdPolicy::Interactive;
  if (text == "watch") return AdPolicy::Watch;
  if (text == "skip") return AdPolicy::Skip;
  if (text == "off") return AdPolicy::Off;
  throw std::invalid_argument("unknown ad policy \"" + std::string(text) +
                              "\" (expected desktop, interactive, watch, skip or off)");
}

SimulatedHost::SimulatedHost(Log& log, AdPolicy policy, std::string adServiceObject,
                             float interstitialEverySeconds)
    : log_(log),
      policy_(policy),
      adServiceObject_(std::move(adServiceObject)),
      interstitialEvery_(interstitialEverySeconds) {}

void SimulatedHost::callVoid(const std::string& method, const std::vector<HostArg>& args) {
  const bool noArgs = args.empty();
  const bool oneInt = args.size() == 1 && std::holds_alternative<int>(args[0]);
  if (method == "ShowBanner" && oneInt) {
    if (policy_ == AdPolicy::Off) return;
    bannerShown_ = true;
    bannerBottom_ = std::get<int>(args[0]) == kBannerBottomCode;
  } else if (method == "HideBanner" && noArgs) {
    bannerShown_ = false;
  } else if (method == "ShowInterstitial" && noArgs) {
    showInterstitial();
  } else if (method == "ShowRewardVideoAd" && noArgs) {
    showRewarded();
  } else if ((method == "Logout" || method == "ShowPrivacy" || method == "ShowAgreement") &&
             noArgs) {
    log_.info("host: " + method + " (desktop has no account pages)");
  } else {
    throw HostCallError("no such host method: " + signature(method, args));
  }
}

void SimulatedHost::showInterstitial() {
  // Skip closes it before it shows; a card already up (of either kind) stays
  // as it is rather than stacking a second one.
  if (policy_ == AdPolicy::Off || policy_ == AdPolicy::Skip) return;
  if (policy_ == AdPolicy::Desktop) {
    log_.debug("host: interstitial answered, none shown on the desktop");
    return;
  }
  if (card_ != AdOverlay::Card::None) return;
  if (interstitialShown_ && realTime_ - lastInterstitial_ < interstitialEvery_) {
    log_.debug("host: interstitial capped, none shown");
    return;
  }
  interstitialShown_ = true;
  lastInterstitial_ = realTime_;
  showCard(AdOverlay::Card::Interstitial, kInterstitialSeconds);
  log_.debug("host: interstitial shown");
}

void SimulatedHost::showRewarded() {
  if (policy_ == AdPolicy::Off) return;
  if (policy_ == AdPolicy::Skip) {
    answerReward(false);
    return;
  }
  // A second request while a video runs is ignored: restarting would make the
  // player sit through the countdown again, and one card gets one answer.
  if (card_ == AdOverlay::Card::Rewarded) {
    log_.debug("host: rewarded video already showing, request ignored");
    return;
  }
  // The player asked for this one, so it replaces an interstitial.
  showCard(AdOverlay::Card::Rewarded, kRewardedSeconds);
  log_.debug("host: rewarded video shown");
}

void SimulatedHost::showCard(AdOverlay::Card card, float seconds) {
  card_ = card;
  secondsLeft_ = seconds;
  cardShownAt_ = realTime_;
}

void SimulatedHost::answerReward(bool watched) {
  card_ = AdOverlay::Card::None;
  secondsLeft_ = 0;
  const std::string result = watched ? "1" : "0";
  log_.debug("host: rewarded video answers " + result + " to " + adServiceObject_);
  post({adServiceObject_, "OnReward", result});
}

void SimulatedHost::tick(float realDelta) {
  if (!(realDelta > 0)) return;
  realTime_ += realDelta;
  if (card_ == AdOverlay::Card::None) return;
  secondsLeft_ -= realDelta;
  if (secondsLeft_ > kTimeSlack) return;
  if (card_ == AdOverlay::Card::Rewarded) {
    answerReward(true);
  } else {
    card_ = AdOverlay::Card::None;
    secondsLeft_ = 0;
  }
}

bool SimulatedHost::tap(Vec2 p) {
  const AdOverlay shown = overlay();
  if (shown.card == AdOverlay::Card::None || inGrace())
    return shown.bannerShown && shown.bannerRect.contains(p);
  if (shown.closeButton.contains(p)) {
    card_ = AdOverlay::Card::None;
    secondsLeft_ = 0;
  } else if (shown.skipButton.contains(p)) {
    answerReward(false);
  }
  return true;
}

AdOverlay SimulatedHost::overlay() const {
  AdOverlay out;
  out.card = card_;
  out.secondsLeft = secondsLeft_;
  if (policy_ == AdPolicy::Interactive || policy_ == AdPolicy::Desktop) {
    if (card_ == AdOverlay::Card::Interstitial) out.closeButton = kCloseButton;
    if (card_ == AdOverlay::Card::Rewarded) out.skipButton = kSkipButton;
  }
  out.bannerShown = bannerShown_;
  out.bannerBottom = bannerBottom_;
  if (bannerShown_) {
    out.bannerRect = {0, bannerBottom_ ? 1 - kBannerHeight : 0, 1, kBannerHeight};
  }
  return out;
}

}  // namespace engine
