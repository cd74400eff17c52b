// The mode selection on interface buttons, in its own small scene.
#include "game/menus/main_menu.h"

#include <gtest/gtest.h>

#include "engine/render/canvas_image.h"
#include "menu_fixture.h"

namespace {

using menu_testing::MenuTest;

// Loads the ModeSelect scene instead of the main menu, taps its tabs and mode buttons, and reads
// back which panels can be found, how the buttons are tinted and which scene MainMenu holds for
// the start button. SetUp() runs one frame after the load, before the first tap. The profile stays
// as the fixture leaves it.
class ModeSelectTest : public MenuTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.load("ModeSelect"));
    h.step(1);
  }
  bool shown(const char* panel) { return h.world().tryFind(panel).get() != nullptr; }
  engine::Color tintOf(const char* name) {
    return h.find(name).require<engine::CanvasImage>().color;
  }
};

TEST_F(ModeSelectTest, OnePanelAtATimeWithItsTabLit) {
  EXPECT_TRUE(shown("panelSingle"));
  EXPECT_FALSE(shown("panelShop"));
  struct Case {
    const char* tab;
    const char* panel;
  };
  // The last case returns to b_story, whose panel was open at the start, so each tab is pressed
  // while another panel is showing.
  for (const Case& c : {Case{"b_shop", "panelShop"}, Case{"b_online", "panelOnline"},
                        Case{"b_items", "panelItems"}, Case{"b_story", "panelSingle"}}) {
    SCOPED_TRACE(c.tab);
    press(c.tab);
    // One side is made a std::string so that the text is compared; two plain char pointers would
    // compare addresses.
    for (const char* p : {"panelShop", "panelSingle", "panelOnline", "panelItems"})
      EXPECT_EQ(shown(p), p == std::string(c.panel)) << p;
    for (const char* t : {"b_shop", "b_story", "b_online", "b_items"})
      EXPECT_EQ(tintOf(t), (t == std::string(c.tab) ? engine::Color{1, 1, 1, 1}
                                                    : engine::Color{1, 0.7f, 0, 1}))
          << t;
  }
}

TEST_F(ModeSelectTest, TrainingIsChosenAndStarted) {
  press("bb_training");
  auto& mm = h.find("ModeSelect").require<game::MainMenu>();
  EXPECT_EQ(mm.sceneName, "TrainingRoom");
  // The chosen button sits at y 140 and an unchosen one at 250; the story press below sends
  // bb_training back up to 250.
  EXPECT_EQ(h.find("bb_training").localPosition(), (engine::Vec3{-31, 140, 0}));
  EXPECT_EQ(h.find("bb_story").localPosition(), (engine::Vec3{107, 250, 0}));
  EXPECT_EQ(tintOf("bb_training"), (engine::Color{1, 0, 0.3f, 1}));
  EXPECT_EQ(tintOf("bb_story2"), (engine::Color{0.6f, 0, 0.8f, 1}));
  // Story keeps the scene chosen before; its companion lights up with it.
  press("bb_story");
  EXPECT_EQ(mm.sceneName, "TrainingRoom");
  EXPECT_EQ(tintOf("bb_story2"), (engine::Color{1, 0, 0.3f, 1}));
  EXPECT_EQ(h.find("bb_training").localPosition(), (engine::Vec3{-31, 250, 0}));
  press("b_start");
  h.step(1);
  EXPECT_EQ(h.world().sceneName(), "TrainingRoom");
}

TEST_F(ModeSelectTest, TheWeaponListShowsOnlyOnTheWeaponsTab) {
  press("b_items");
  press("b_character");
  EXPECT_FALSE(h.world().tryFind("ScrollViewWeapon"));
  EXPECT_EQ(tintOf("b_character"), (engine::Color{1, 0.5f, 0, 1}));
  press("b_weapon");
  EXPECT_TRUE(h.world().tryFind("ScrollViewWeapon"));
  EXPECT_EQ(tintOf("b_character"), (engine::Color{0, 0.5f, 0.55f, 1}));
}

}  // namespace
