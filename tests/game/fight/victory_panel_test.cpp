// The end-of-fight panel: its timeline in game time and its banner.
#include "game/fight/victory_panel.h"

#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "match_fixture.h"

namespace match_testing {
namespace {

// Ends a built fight by victory or defeat, finds the panel by its object name and checks it
// against game time. Both outcomes share one panel class and differ in the defeat flag, the title
// and the background tint, so one loop covers them. The panel moves through its steps as frames
// pass: title, then rewards fading in, then buttons. A second test follows the banner calls the
// panel sends to the host.
struct PanelCase {
  bool defeat;
  const char* name;
  const char* title;
  engine::Color tint;  // alpha is timer2
};

TEST(EndOfFightPanel, TitleThenRewardsFadingInThenButtons) {
  for (const PanelCase& c :
       {PanelCase{false, "victoryMainPrefab", "VICTORY!", {0, 0, 0.08f, 0}},
        PanelCase{true, "defeatMainPrefab", "DEFEAT", {0.078f, 0, 0.032f, 0}}}) {
    SCOPED_TRACE(c.name);
    // A fresh environment for each case, so the defeat run does not see the victory run's panel or
    // clock.
    FightEnv f;
    game::MainConfig& mc = f.build();
    f.frames();
    if (c.defeat)
      mc.Defeat();
    else
      mc.Victory();
    auto& panel = f.world.find(c.name)->require<game::victoryMainPrefab>();
    EXPECT_EQ(panel.defeat, c.defeat);
    EXPECT_EQ(panel.textVictory->require<engine::TextLabel>().text, c.title);
    auto& bg = panel.resurcesBg->require<engine::SpriteRenderer>();
    // Adding 0.5 before the cast rounds to the nearest frame count: 0.95 / 0.05 may come out just
    // under 19, and plain truncation would lose a frame.
    auto step = [&](float seconds) { f.frames(static_cast<int>(seconds / 0.05f + 0.5f), 0.05f); };

    EXPECT_FALSE(panel.textVictory->activeSelf());
    EXPECT_FALSE(panel.resurcesContain->activeSelf());
    // The rewards stay active but are parked far away until step 2 brings them back to the local
    // origin.
    EXPECT_EQ(panel.resurces->position(), (engine::Vec3{999, 999, 999}));
    step(0.95f);
    EXPECT_FALSE(panel.textVictory->activeSelf());
    step(0.1f);
    EXPECT_TRUE(panel.textVictory->activeSelf());
    EXPECT_EQ(panel.step, 1);

    step(3.0f);  // 4.05 s
    EXPECT_EQ(panel.resurces->position(), (engine::Vec3{999, 999, 999}));
    step(0.1f);  // 4.15 s: the rewards are back, their background fading in
    EXPECT_EQ(panel.step, 2);
    EXPECT_EQ(panel.resurces->localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_NEAR(panel.timer2, 0.05f, 1e-4f);
    engine::Color tint = c.tint;
    tint.a = panel.timer2;
    EXPECT_EQ(bg.color, tint);

    step(0.75f);  // timer2 0.8
    EXPECT_FALSE(panel.resurcesContain->activeSelf());
    // timer2 goes from 0.8 to 0.9 here, and the contents appear between the two.
    step(0.1f);
    EXPECT_TRUE(panel.resurcesContain->activeSelf());
    EXPECT_EQ(panel.step, 3);
    EXPECT_NEAR(bg.color.a, 0.9f, 1e-3f);
    // The panel offers the video: its plain button went at start.
    EXPECT_NE(panel.resurcesContain->child("b_receive2"), nullptr);
    EXPECT_EQ(panel.resurcesContain->child("b_ok"), nullptr);
    EXPECT_EQ(f.world.totalFailures(), 0);
  }
}

TEST_F(MatchTest, PanelAsksForTheBannerWhileShown) {
  game::MainConfig& mc = build();
  frames();
  // Drops the calls made while the fight was built, so the count of two at the end covers just the
  // showing by Victory and the one by setActive.
  host.clearCalls();
  mc.Victory();
  EXPECT_EQ(host.calls().back(), (engine::RecordedCall{"ShowBanner", {engine::HostArg(7)}}));
  engine::Object& panel = *world.find("victoryMainPrefab");
  panel.setActive(false);
  EXPECT_EQ(host.calls().back().method, "HideBanner");
  panel.setActive(true);
  EXPECT_EQ(hostCalls("ShowBanner"), 2);
}

}  // namespace
}  // namespace match_testing
