// The settings for reach: the colour-blind palette of the weapon tiers and
// the health bars, and the interface scale of the on-screen controls.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/canvas.h"
#include "engine/render/sprite_renderer.h"
#include "game/profile/first_start.h"
#include "game/widgets/palette.h"
#include "support/harness.h"

namespace {

// Relative luminance (sRGB channels taken as they are): what is left of a
// colour for a player who cannot tell its hue.
float lightness(engine::Color c) {
  // The weights add up to 1, so white gives 1, black 0 and pure red 0.2126. Alpha plays no part.
  return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

TEST(Palette, TheColourBlindTintsPartByLightnessAndTheStandardOnesStay) {
  using game::Palette;
  // Dereferenced unchecked, so these three tiers must have a tint; tier 14, checked below, has
  // none.
  const engine::Color t15 = *game::tierTint(15, Palette::ColourBlind);
  const engine::Color t21 = *game::tierTint(21, Palette::ColourBlind);
  const engine::Color t25 = *game::tierTint(25, Palette::ColourBlind);
  // The outer pair needs its own check: if the middle tint were the lightest, 15 and 25 could each
  // differ from it and still match each other.
  for (auto [a, b] : {std::pair{t15, t21}, {t21, t25}, {t15, t25}})
    EXPECT_GT(std::fabs(lightness(a) - lightness(b)), 0.1f);
  EXPECT_GT(std::fabs(lightness(game::healthFill(true, Palette::ColourBlind)) -
                      lightness(game::healthFill(false, Palette::ColourBlind))),
            0.2f);
  EXPECT_FALSE(game::tierTint(14, Palette::ColourBlind));
  EXPECT_EQ(*game::tierTint(15, Palette::Standard), (engine::Color{0, 0.5f, 1, 0.3f}));
  EXPECT_EQ(*game::tierTint(25, Palette::Standard), (engine::Color{1, 0, 0, 0.3f}));
  EXPECT_EQ(game::healthFill(true, Palette::Standard), (engine::Color{1, 0, 0, 1}));
}

TEST(Palette, TheSettingDyesTheFightersBars) {
  for (const char* setting : {"standard", "colourBlind"}) {
    SCOPED_TRACE(setting);
    support::HarnessConfig c;
    c.settings["palette"] = setting;
    support::Harness h(c);
    game::ensureFirstStart(h.runtime().store(), h.world().random());
    ASSERT_TRUE(h.load("3"));
    h.step(10);
    // Read back from the running world, so the next check shows that the setting's text arrived as
    // the palette, and the expected bar colours follow from it.
    const game::Palette p = game::palette(h.world());
    EXPECT_EQ(p == game::Palette::ColourBlind, std::string(setting) == "colourBlind");
    int hero = 0, bots = 0;
    for (const engine::ObjectRef& root : h.world().roots()) {
      // Roots without a health bar give null here and are skipped, as are inactive ones.
      engine::Object* f = root->descendant("levelbar_shkala");
      if (!f || !root->activeInHierarchy()) continue;
      const engine::Color shown = f->require<engine::SpriteRenderer>().color;
      // Bars are told apart by exact colour alone. If both fills were equal, each bar would count
      // on both sides and the hero count would exceed one.
      if (shown == game::healthFill(false, p)) ++hero;
      if (shown == game::healthFill(true, p)) ++bots;
    }
    EXPECT_EQ(hero, 1);
    EXPECT_GE(bots, 1);
  }
}

TEST(InterfaceScale, TheOnScreenControlsGrowAboutTheirCorners) {
  // Each call builds its own harness and drops it on return, so the three sizes come from separate
  // runs and no harness is left when the scale is checked at the end.
  auto pauseButton = [](int percent) {
    support::HarnessConfig c;
    c.interfaceScale = percent;
    support::Harness h(c);
    game::ensureFirstStart(h.runtime().store(), h.world().random());
    EXPECT_TRUE(h.load("TrainingRoom"));
    h.step(2);
    for (const engine::PlacedPart& p : engine::layoutCanvases(h.world(), {1280, 720}))
      if (p.part->object().name() == "ButtonPause") return p.rect;
    ADD_FAILURE() << "no pause button";
    return engine::CanvasRect{};
  };
  const engine::CanvasRect normal = pauseButton(100), large = pauseButton(150),
                           small = pauseButton(90);
  // Half a unit of tolerance: a button 100 wide must come out between 149.5 and 150.5 here, and
  // between 89.5 and 90.5 at 90 percent.
  EXPECT_NEAR(large.w, normal.w * 1.5f, 0.5f);
  EXPECT_NEAR(small.w, normal.w * 0.9f, 0.5f);
  // Still in the top right corner, fully on the screen.
  EXPECT_GT(large.x, 1280 / 2);
  EXPECT_LE(large.x + large.w, 1280);
  EXPECT_GE(large.y, 0);
  // The scale is read without any canvas object, so a leftover value would reach later tests in
  // this process. The last run used 90 percent, so 1 here cannot be its setting.
  EXPECT_FLOAT_EQ(engine::Canvas::interfaceScale(), 1) << "the run's end puts it back";
}

}  // namespace
