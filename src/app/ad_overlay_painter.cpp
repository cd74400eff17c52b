/*
 * Turns the host's overlay state into draw calls, keeping nothing between frames: what shows and
 * how much time is left come from the overlay passed in. Rectangles arrive as fractions of the
 * screen and are scaled to pixels before anything is drawn. Within the banner and the card,
 * backgrounds go down before the text and bars that sit on them.
 */
#include "app/ad_overlay_painter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/canvas_image.h"
#include "engine/render/painter.h"

namespace app {
namespace {

using engine::Color;
using engine::Painter;
using engine::Vec2;

constexpr Color kTitle{1, 1, 1, 1};
constexpr Color kInk{0.11f, 0.13f, 0.19f, 1};
constexpr Color kCountdown{1, 0.83f, 0.30f, 1};
constexpr Color kCloseFill{1, 1, 1, 0.16f};
constexpr Color kTrack{1, 1, 1, 0.12f};

// Scales x and width by the screen's width, y and height by its height: x 0.25 on a 1280 pixel
// wide screen gives 320.
engine::CanvasRect pixels(const engine::ScreenRect& r, Vec2 screen) {
  return {r.x * screen.x, r.y * screen.y, r.width * screen.x, r.height * screen.y};
}

void fill(Painter& painter, const char* art, const engine::CanvasRect& r, Color color) {
  painter.art(art, engine::artToRect(r), color);
}

// Sized from the shorter side, so turning the screen keeps the text size; 0.12 on 1280x720 gives
// 86 pixels, and tiny screens still get 8.
int textPixels(float fraction, Vec2 screen) {
  return std::max(8, static_cast<int>(std::lround(fraction * std::min(screen.x, screen.y))));
}

}  // namespace

void AdOverlayPainter::paint(Painter& painter, const engine::AdOverlay& overlay) const {
  // The banner goes first so that a card, which fills the whole screen, covers it.
  if (overlay.bannerShown) paintBanner(painter, overlay);
  if (overlay.card != engine::AdOverlay::Card::None) paintCard(painter, overlay);
  painter.flush();
}

void AdOverlayPainter::paintBanner(Painter& painter, const engine::AdOverlay& overlay) const {
  const Vec2 screen = painter.screenSize();
  const engine::CanvasRect strip = pixels(overlay.bannerRect, screen);
  fill(painter, "square", strip, kBanner);
  painter.text("Advertisement", {std::max(8, static_cast<int>(strip.h * 0.42f)), true},
               strip.center(), 0, kInk);
}

void AdOverlayPainter::paintCard(Painter& painter, const engine::AdOverlay& overlay) const {
  const Vec2 screen = painter.screenSize();
  const bool rewarded = overlay.card == engine::AdOverlay::Card::Rewarded;
  fill(painter, "square", {0, 0, screen.x, screen.y}, kCard);
  painter.text("Advertisement", {textPixels(0.12f, screen), true}, {screen.x / 2, screen.y * 0.4f},
               0, kTitle);

  // The time left, as a shrinking bar near the bottom and, for a reward, in words.
  const float length = rewarded ? engine::SimulatedHost::kRewardedSeconds
                                : engine::SimulatedHost::kInterstitialSeconds;
  // The clamp keeps the bar inside its track when the time left is negative or exceeds the card's
  // length.
  const float left = std::clamp(overlay.secondsLeft / length, 0.0f, 1.0f);
  const engine::CanvasRect track{screen.x * 0.2f, screen.y * 0.7f, screen.x * 0.6f,
                                 std::max(4.0f, screen.y * 0.012f)};
  fill(painter, "square", track, kTrack);
  fill(painter, "square", {track.x, track.y, track.w * left, track.h}, kCountdown);
  if (rewarded) {
    // Rounds up, so 2.3 s reads 3; the small subtraction keeps 4.0004 at 4 instead of 5, and the
    // floor of 1 avoids showing 0.
    const int seconds = std::max(1, static_cast<int>(std::ceil(overlay.secondsLeft - 1e-3f)));
    painter.text("Reward in " + std::to_string(seconds), {textPixels(0.06f, screen), false},
                 {screen.x / 2, screen.y * 0.56f}, 0, kCountdown);
  }

  // An empty rectangle means the button is not offered now, so nothing is drawn for it.
  if (!overlay.closeButton.empty()) {
    const engine::CanvasRect r = pixels(overlay.closeButton, screen);
    fill(painter, "ui/button", r, kCloseFill);
    painter.text("\u2715", {std::max(8, static_cast<int>(r.h * 0.55f)), true}, r.center(), 0,
                 kTitle);
  }
  if (!overlay.skipButton.empty()) {
    const engine::CanvasRect r = pixels(overlay.skipButton, screen);
    fill(painter, "ui/button", r, kSkip);
    painter.text("Skip", {std::max(8, static_cast<int>(r.h * 0.45f)), true}, r.center(), 0, kInk);
  }
}

}  // namespace app
