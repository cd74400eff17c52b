// The settings window as a player meets it: opened from the player page or
// the pause menu, in front of everything and answering alone; each change
// takes effect at once and is reported for the settings file.
#include <SDL_scancode.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_module.h"
#include "engine/platform/platform.h"
#include "game/profile/first_start.h"
#include "game/widgets/palette.h"
#include "menu_fixture.h"

namespace {

using engine::Action;

class SettingsTest : public menu_testing::MenuTest {
 protected:
  void openWindow() {
    openMenu();
    press("b_info");
    press("b_settings");
    ASSERT_TRUE(h.world().tryFind("settingsWindow"));
    h.platform().takeSettingsChanged();
  }
  engine::Object& part(const char* name) { return *h.find("settingsWindow").descendant(name); }
  std::string text(const char* name) { return part(name).require<engine::TextLabel>().text; }
  std::string keyText(const char* button) {
    return part(button).child("t_key")->require<engine::TextLabel>().text;
  }
  engine::AudioDevice& audio() { return h.world().module<engine::AudioModule>()->device(); }
  void key(SDL_Scancode k) {
    h.input().injectKey(k, true);
    h.step(1);
    h.input().injectKey(k, false);
    h.step(1);
  }
  // A tap at a share of the slider's track, 0 its left end.
  void slide(const char* slider, float share) {
    const engine::Object& track = part(slider);
    engine::Vec2 at = h.screenPosition(track);
    const engine::Vec2 end = h.screenPosition(*track.child("knob"));  // at 100%: the right end
    at.x += (end.x - at.x) * (2 * share - 1);
    h.tapAt(at);
    h.step(2);
  }
};

TEST_F(SettingsTest, AKeyButtonTakesTheNextKeyAndEscKeepsTheOldOne) {
  openWindow();
  EXPECT_EQ(keyText("b_key_drop"), "Space");
  press(part("b_key_drop"));
  EXPECT_EQ(keyText("b_key_drop"), "Press a key");
  key(SDL_SCANCODE_A);  // was one of Left's keys: it moves to Drop
  const engine::KeyBindings& keys = h.input().bindings();
  EXPECT_EQ(keys.keys(Action::Drop), std::vector<engine::Key>{SDL_SCANCODE_A});
  EXPECT_EQ(keys.keys(Action::Left), std::vector<engine::Key>{SDL_SCANCODE_LEFT});
  EXPECT_EQ(keyText("b_key_drop"), "A");
  EXPECT_TRUE(h.platform().takeSettingsChanged());

  press(part("b_key_pause"));
  key(SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(h.input().bindings().keys(Action::Pause),
            std::vector<engine::Key>{SDL_SCANCODE_ESCAPE});
  EXPECT_TRUE(h.world().tryFind("settingsWindow")) << "Esc while waiting keeps the window";
  EXPECT_FALSE(h.platform().takeSettingsChanged());
  key(SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(h.world().tryFind("settingsWindow")) << "and closes it after";
}

TEST_F(SettingsTest, SlidersSetTheVolumesAndTheLeftEndReadsOff) {
  openWindow();
  slide("b_musicVolume", 0);
  EXPECT_EQ(audio().musicVolume(), 0);
  EXPECT_EQ(text("t_musicVolume"), "OFF");
  EXPECT_EQ(audio().effectsVolume(), 1) << "the sounds keep theirs";
  EXPECT_TRUE(h.platform().takeSettingsChanged());
  slide("b_soundVolume", 0.5f);
  EXPECT_NEAR(audio().effectsVolume(), 0.5f, 0.03f);
  EXPECT_EQ(text("t_soundVolume"),
            std::to_string(std::lround(audio().effectsVolume() * 100)) + "%");

  press(part("b_resetSettings"));
  EXPECT_EQ(audio().musicVolume(), 1);
  EXPECT_EQ(audio().effectsVolume(), 1);
  EXPECT_EQ(text("t_musicVolume"), "100%");
}

TEST_F(SettingsTest, FullScreenAsksTheAppAndShowsWhatTheWindowIs) {
  openWindow();
  EXPECT_EQ(text("t_fullscreen"), "OFF");
  press(part("b_fullscreen"));
  bool on = false;
  ASSERT_TRUE(h.platform().takeFullscreenRequest(on));
  EXPECT_TRUE(on);
  EXPECT_EQ(text("t_fullscreen"), "ON");
}

// The palette and the interface size are kept by the platform for the app
// to save; the palette shows at once in everything that asks for it.
TEST_F(SettingsTest, ColourBlindSwitchAndInterfaceSizeStepAndReset) {
  openWindow();
  EXPECT_EQ(text("t_palette"), "OFF");
  press(part("b_palette"));
  EXPECT_EQ(h.platform().setting("palette"), "colourBlind");
  EXPECT_EQ(game::palette(h.world()), game::Palette::ColourBlind);
  EXPECT_EQ(text("t_palette"), "ON");
  EXPECT_TRUE(h.platform().takeSettingsChanged());

  EXPECT_EQ(text("t_interfaceScale"), "100%");
  for (const char* step : {"110%", "120%", "130%", "140%", "150%", "90%", "100%", "110%"}) {
    press(part("b_interfaceScale"));
    EXPECT_EQ(text("t_interfaceScale"), step);
    EXPECT_EQ(h.platform().setting("interfaceScale") + "%", step);
    EXPECT_TRUE(h.platform().takeSettingsChanged());
  }

  press(part("b_resetSettings"));
  EXPECT_EQ(h.platform().setting("palette"), "standard");
  EXPECT_EQ(h.platform().setting("interfaceScale"), "100");
  EXPECT_EQ(text("t_palette"), "OFF");
  EXPECT_EQ(text("t_interfaceScale"), "100%");
  EXPECT_TRUE(h.platform().takeSettingsChanged());
}

// Nothing under the window answers while it shows: the tab bar's SHOP stays
// where it was, and the page does not move.
TEST_F(SettingsTest, TheWindowIsModal) {
  openWindow();
  const float page = rootX();
  h.tap("b_shop");
  h.step(2);
  EXPECT_EQ(rootX(), page);
  EXPECT_TRUE(h.world().tryFind("settingsWindow"));
  press(part("b_closeSettings"));
  EXPECT_FALSE(h.world().tryFind("settingsWindow"));
  h.tap("b_shop");
  h.step(2);
  EXPECT_NE(rootX(), page);
}

// Esc on a page with nothing open asks before the game ends, as a phone's
// back button does; Esc again (or STAY) keeps playing. Esc while the
// settings wait for a key asks nothing.
TEST_F(SettingsTest, EscOnABarePageAsksToQuit) {
  openMenu();
  key(SDL_SCANCODE_ESCAPE);
  ASSERT_TRUE(h.world().tryFind("quitWindow"));
  key(SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(h.world().tryFind("quitWindow"));
  EXPECT_FALSE(h.platform().quitRequested());

  key(SDL_SCANCODE_ESCAPE);
  press("b_stayInGame");
  EXPECT_FALSE(h.world().tryFind("quitWindow"));
  key(SDL_SCANCODE_ESCAPE);
  press("b_quitGame");
  EXPECT_TRUE(h.platform().quitRequested());
}

TEST_F(SettingsTest, EscAnsweringAKeyButtonAsksNothing) {
  openWindow();
  press(part("b_key_up"));
  key(SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(h.world().tryFind("quitWindow"));
  EXPECT_TRUE(h.world().tryFind("settingsWindow"));
}

// Over a paused fight the window is modal: the pause menu's buttons under it
// answer nothing, Esc closes the window first and leaves the game paused, and
// the next Esc resumes.
TEST(PauseSettings, ModalOverThePauseMenuAndEscClosesItFirst) {
  support::Harness h(menu_testing::quietAds());
  game::ensureFirstStart(h.runtime().store(), h.world().random());
  ASSERT_TRUE(h.load("TrainingRoom"));
  h.step(5);
  auto esc = [&] {
    h.input().injectKey(SDL_SCANCODE_ESCAPE, true);
    h.step(1);
    h.input().injectKey(SDL_SCANCODE_ESCAPE, false);
    h.step(1);
  };
  esc();
  ASSERT_EQ(h.world().timeScale(), 0);
  h.tap("b_settings");
  h.step(2);
  ASSERT_TRUE(h.world().tryFind("settingsWindow"));
  for (const char* under : {"b_play", "b_restart", "b_exit"}) {
    h.tap(*h.find("pauseMenu").descendant(under));
    h.step(2);
    EXPECT_TRUE(h.world().tryFind("settingsWindow")) << under;
    EXPECT_EQ(h.world().timeScale(), 0) << under;
    EXPECT_EQ(h.world().sceneName(), "TrainingRoom") << under;
  }
  esc();
  EXPECT_FALSE(h.world().tryFind("settingsWindow"));
  EXPECT_EQ(h.world().timeScale(), 0);
  esc();
  EXPECT_EQ(h.world().timeScale(), 1);
}

}  // namespace
