// The desktop host's ads are painted over everything in the frame, canvas
// buttons included, and into screenshots: the card with its title,
// countdown and buttons where the host takes taps, and the banner strip.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "app/ad_overlay_painter.h"
#include "engine/render/render_module.h"
#include "engine/render/renderer.h"
#include "support/harness.h"

namespace {

using engine::Color;
using engine::Vec2;

// Compares channel by channel and ignores alpha; 0.03 is between 7 and 8 steps of an 8-bit
// channel.
bool near(Color a, Color b, float tolerance = 0.03f) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

class AdOverlayTest : public ::testing::Test {
 protected:
  // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be used
  // in a constructor.
  AdOverlayTest() : h(config()) {
    EXPECT_TRUE(h.load("Sandbox"));
    h.step();
  }
  // Static because it runs in the initializer list, before h exists.
  static support::HarnessConfig config() {
    support::HarnessConfig c;
    c.ads = engine::AdPolicy::Interactive;
    c.offscreen = true;
    return c;
  }
  Color at(Vec2 p) { return h.renderer()->pixel(static_cast<int>(p.x), static_cast<int>(p.y)); }
  Color atFraction(float x, float y) { return at({x * size().x, y * size().y}); }
  Vec2 size() { return h.renderer()->screenSize(); }
  // The overlay's rectangles are fractions of the screen, while pixels are read by position: x 0.4
  // and width 0.2 on a screen 1000 wide give 500.
  Vec2 centre(const engine::ScreenRect& r) {
    return {(r.x + r.width / 2) * size().x, (r.y + r.height / 2) * size().y};
  }
  // Whether some pixel of the row between the fractions x0 and x1 passes.
  template <class Test>
  bool rowHas(float y, float x0, float x1, Test test) {
    // Goes one pixel at a time so that a thin stroke of a letter or cross is not stepped over.
    for (float x = x0 * size().x; x < x1 * size().x; x += 1)
      if (test(at({x, y * size().y}))) return true;
    return false;
  }
  // The step after the tap lets the press take effect and a new frame be drawn before pixels are
  // read.
  void tapAndDraw(const char* button) {
    h.tap(button);
    h.step();
  }

  support::Harness h;
};

// The blue limits keep the two tests apart: white needs more than 0.9 and yellow less than 0.5, so
// a white title cannot pass for the countdown.
const auto white = [](Color c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; };
const auto yellow = [](Color c) { return c.r > 0.9f && c.g > 0.7f && c.b < 0.5f; };

TEST_F(AdOverlayTest, ARewardedCardCoversTheSceneWithItsCountdownAndSkipButton) {
  const Vec2 adButton = h.screenPosition("AdButton");
  // Without this check the later match at the same pixel could come from the scene itself.
  EXPECT_FALSE(near(at(adButton), app::AdOverlayPainter::kCard));
  tapAndDraw("AdButton");
  const engine::AdOverlay shown = h.host().overlay();
  ASSERT_EQ(shown.card, engine::AdOverlay::Card::Rewarded);
  EXPECT_TRUE(near(at(adButton), app::AdOverlayPainter::kCard, 0.04f)) << "over the canvas too";
  EXPECT_TRUE(near(atFraction(0.05f, 0.5f), app::AdOverlayPainter::kCard, 0.04f));
  EXPECT_TRUE(near(at(centre(shown.skipButton)), app::AdOverlayPainter::kSkip));
  EXPECT_TRUE(rowHas(0.4f, 0.3f, 0.7f, white)) << "the title";
  EXPECT_TRUE(rowHas(0.56f, 0.35f, 0.65f, yellow)) << "the countdown";
}

TEST_F(AdOverlayTest, AnInterstitialShowsItsCloseButton) {
  tapAndDraw("InterstitialButton");
  const engine::AdOverlay shown = h.host().overlay();
  ASSERT_EQ(shown.card, engine::AdOverlay::Card::Interstitial);
  ASSERT_FALSE(shown.closeButton.empty());
  const Vec2 c = centre(shown.closeButton);
  // The centre is in pixels and rowHas takes a fraction, hence the division.
  EXPECT_TRUE(rowHas(c.y / size().y, shown.closeButton.x,
                     shown.closeButton.x + shown.closeButton.width, white))
      << "the cross";
  // Scans the same stretch where the rewarded card has its countdown.
  EXPECT_FALSE(rowHas(0.56f, 0.35f, 0.65f, yellow)) << "no reward, no countdown";

}

TEST_F(AdOverlayTest, TheBannerRunsAlongTheBottomAndIsInTheScreenshot) {
  tapAndDraw("BannerButton");
  ASSERT_TRUE(h.host().overlay().bannerShown);
  EXPECT_TRUE(near(atFraction(0.05f, 0.95f), app::AdOverlayPainter::kBanner));
  EXPECT_FALSE(near(atFraction(0.05f, 0.05f), app::AdOverlayPainter::kBanner));

  const std::string file = ::testing::TempDir() + "banner_shot.png";
  // The request is only noted here; the next step draws the frame and writes the file.
  h.runtime().renderModule()->requestScreenshot(file);
  h.step();
  ASSERT_EQ(h.runtime().renderModule()->screenshotState(), engine::RenderModule::Shot::Written);
  SDL_Surface* png = IMG_Load(file.c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  // A fixed format of three bytes in red, green, blue order makes the byte arithmetic below hold
  // whatever the file's own format.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGB24, 0);
  // The same point as the fractions 0.05 and 0.95. Rows are pitch bytes apart, which may include
  // padding; at 1280 by 720 this is row 684, byte 192.
  const auto* bottom = static_cast<const Uint8*>(rgb->pixels) +
                       static_cast<ptrdiff_t>(rgb->h * 95 / 100) * rgb->pitch + 3 * (rgb->w / 20);
  EXPECT_TRUE(near({bottom[0] / 255.0f, bottom[1] / 255.0f, bottom[2] / 255.0f, 1},
                   app::AdOverlayPainter::kBanner));
  // Freed only after the comparison, since bottom points into its pixels.
  SDL_FreeSurface(rgb);
  SDL_FreeSurface(png);
  std::filesystem::remove(file);

  tapAndDraw("HideBannerButton");
  EXPECT_FALSE(near(atFraction(0.05f, 0.95f), app::AdOverlayPainter::kBanner));
}

}  // namespace
