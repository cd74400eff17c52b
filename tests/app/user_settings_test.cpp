// The player's settings file: what is saved comes back, keys bind, and the
// folder of the profile holds it.
#include <SDL_scancode.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/frame_limiter.h"
#include "app/sdl_session.h"
#include "app/settings.h"
#include "app/settings_keeper.h"
#include "engine/data/asset_root.h"
#include "support/harness.h"
#include "support/temp_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

TEST(UserSettings, WhatIsSavedComesBackOverTheShippedDefaults) {
  const support::TempFolder dir("tf-user");
  // Nothing here creates "nested", so the save below succeeds only if it makes the missing folder
  // itself.
  const fs::path file = userSettingsPath(dir / "nested" / "profile.db");
  EXPECT_EQ(file, dir / "nested" / "settings.json");
  Settings shipped = loadSettings(fs::path(TF_ASSET_DIR) / "settings.json");
  Settings mine = shipped;
  mine.windowWidth = 1000;
  mine.windowHeight = 600;
  mine.fullscreen = true;
  // Only one action's list is replaced; the check on Pause further down shows that the other
  // bindings come through the save and the load untouched.
  mine.keys["drop"] = {"Q"};
  std::string error;
  ASSERT_TRUE(saveUserSettings(mine, file, error)) << error;

  // applyUserSettings lays the file over the Settings it is given, so the start is a fresh copy of
  // the shipped values: 1000, 600 and the Q key can then have come only from the disk.
  Settings again = shipped;
  EXPECT_EQ(applyUserSettings(again, file), "");
  EXPECT_EQ(again.windowWidth, 1000);
  EXPECT_EQ(again.windowHeight, 600);
  EXPECT_TRUE(again.fullscreen);
  EXPECT_EQ(again.socialPage, shipped.socialPage) << "only the player's part is theirs";
  const engine::KeyBindings keys = keyBindings(again);
  EXPECT_EQ(keys.keys(engine::Action::Drop), std::vector<engine::Key>{SDL_SCANCODE_Q});
  EXPECT_EQ(keys.keys(engine::Action::Pause), std::vector<engine::Key>{SDL_SCANCODE_ESCAPE});

  // A missing file is no fault: the line is empty and the settings passed in stay as they were.
  Settings none = shipped;
  EXPECT_EQ(applyUserSettings(none, dir / "missing.json"), "");
  EXPECT_EQ(none.windowWidth, shipped.windowWidth);
}

// What the settings window changes (reported through the platform) is in
// the file after that frame, and a run started on the file plays with it.
TEST(UserSettings, TheKeeperWritesWhatTheGameChangedAndStartsWithIt) {
  const support::TempFolder dir("tf-user");
  const fs::path file = dir / "settings.json";
  const Settings shipped = loadSettings(fs::path(TF_ASSET_DIR) / "settings.json");
  {
    // The block ends the first game before the file is read back. The keeper is declared after the
    // harness whose runtime it was given, so it is destroyed first.
    support::Harness h;
    SettingsKeeper keeper(h.runtime(), nullptr, shipped, file);
    keeper.afterFrame();
    EXPECT_FALSE(fs::exists(file)) << "nothing changed, nothing written";
    // This is a copy, so the new key reaches the input only through setBindings.
    engine::KeyBindings keys = h.input().bindings();
    keys.bindOnly(engine::Action::Drop, SDL_SCANCODE_Q);
    h.input().setBindings(keys);
    h.runtime().audio().setMusicVolume(0);
    h.runtime().audio().setEffectsVolume(0.25f);
    h.platform().settingsChanged();
    keeper.afterFrame();
    ASSERT_TRUE(fs::exists(file));
  }
  Settings again = shipped;
  ASSERT_EQ(applyUserSettings(again, file), "");
  EXPECT_EQ(again.musicVolume, 0);
  EXPECT_FLOAT_EQ(again.effectsVolume, 0.25f);
  // A second harness has seen none of the changes above, so the Q key and the silent music can
  // reach it only from the settings handed to the keeper's constructor.
  support::Harness h;
  SettingsKeeper keeper(h.runtime(), nullptr, again, file);
  EXPECT_EQ(h.input().bindings().keys(engine::Action::Drop),
            std::vector<engine::Key>{SDL_SCANCODE_Q});
  EXPECT_EQ(h.runtime().audio().musicVolume(), 0);

  // The temporary stream replaces the old content and closes at the end of the statement, so the
  // text is on disk before it is read.
  std::ofstream(file) << R"({"sound": {"music": 2}})";
  // Starting from the shipped settings matters: the saved music volume was 0, so the 1 expected
  // below cannot be left over from it.
  Settings loud = shipped;
  EXPECT_NE(applyUserSettings(loud, file), "") << "a volume past 1 is the file's fault";
  EXPECT_EQ(loud.musicVolume, 1);
}

TEST(UserSettings, AnUnwritableFolderIsOneLineAndNoCrash) {
  // Folders cannot be created under /proc even by root, so the save fails whoever runs the test.
  Settings s;
  std::string error;
  EXPECT_FALSE(saveUserSettings(s, "/proc/tetherfight/settings.json", error));
  EXPECT_FALSE(error.empty());
}

// A kept window larger than the screen it opens on is made to fit it, never
// below the smallest window; one that fits keeps its size.
TEST(UserSettings, AWindowLargerThanTheScreenIsMadeToFitIt) {
  struct Case {
    int width, height;
    SDL_Rect usable;
    int fitWidth, fitHeight;
  };
  // Each side is cut on its own and the shape is not kept: 2560x1080 on a 1280x1024 screen gives
  // 1280x1024. An empty usable area leaves the size alone.
  for (const Case& c :
       {Case{1280, 720, {0, 0, 800, 600}, 800, 600}, Case{1280, 720, {0, 0, 1920, 1080}, 1280, 720},
        Case{2560, 1080, {0, 0, 1280, 1024}, 1280, 1024},
        Case{1280, 720, {0, 0, 200, 100}, app::kMinWindowWidth, app::kMinWindowHeight},
        Case{1280, 720, {0, 0, 0, 0}, 1280, 720}}) {
    // The function changes its arguments in place, so it works on copies and the case stays intact
    // for the checks.
    int w = c.width, h = c.height;
    app::fitWindowToDisplay(w, h, c.usable);
    EXPECT_EQ(w, c.fitWidth) << c.usable.w << "x" << c.usable.h;
    EXPECT_EQ(h, c.fitHeight) << c.usable.w << "x" << c.usable.h;
  }
}

TEST(AssetRoot, FoundBesideTheExecutableOrInTheInstalledShareFolder) {
  const support::TempFolder dir("tf-user");
  EXPECT_FALSE(engine::findAssetRoot(dir / "bin"));
  // The Debian package: /usr/games/tetherfight and /usr/share/games/tetherfight.
  fs::create_directories(dir / "share/games/tetherfight/scenes");
  std::ofstream(dir / "share/games/tetherfight/scenes/scenes.json") << "{}";
  fs::create_directories(dir / "games");
  // The expected path is resolved too, since the temporary folder may itself be reached through a
  // symbolic link.
  EXPECT_EQ(engine::findAssetRoot(dir / "games"),
            fs::weakly_canonical(dir / "share/games/tetherfight"));
  fs::create_directories(dir / "share/tetherfight/scenes");
  std::ofstream(dir / "share/tetherfight/scenes/scenes.json") << "{}";
  fs::create_directories(dir / "bin");
  // Both share folders exist by now, and for "bin" the one directly under share is the answer.
  EXPECT_EQ(engine::findAssetRoot(dir / "bin"), fs::weakly_canonical(dir / "share/tetherfight"));
  fs::create_directories(dir / "bin/assets/scenes");
  std::ofstream(dir / "bin/assets/scenes/scenes.json") << "{}";
  EXPECT_EQ(engine::findAssetRoot(dir / "bin"), fs::weakly_canonical(dir / "bin/assets"))
      << "a folder beside the executable comes first";
}

TEST(FrameLimiter, FramesWaitForTheirShareOfASecondAndALateOneDoesNotCatchUp) {
  using namespace std::chrono_literals;
  // The test passes in the time and wait returns the pause, so nothing sleeps. Counted from t0 +
  // 1s, the first call sets the next frame due at 20 ms; the call at 5 ms waits 15 and moves it to
  // 40; the call at 20 ms waits 20 and moves it to 60. The call at 100 ms is past that, so the
  // count restarts there with 120 due, and the call at 110 ms waits 10.
  FrameLimiter limiter(50);  // 20 ms a frame
  const FrameLimiter::Clock::time_point t0{};
  EXPECT_EQ(limiter.wait(t0 + 1s), 0ms);
  EXPECT_EQ(limiter.wait(t0 + 1s + 5ms), 15ms);
  EXPECT_EQ(limiter.wait(t0 + 1s + 20ms), 20ms) << "the next frame is due at 40 ms";
  EXPECT_EQ(limiter.wait(t0 + 1s + 100ms), 0ms) << "late";
  EXPECT_EQ(limiter.wait(t0 + 1s + 110ms), 10ms) << "counted from the late frame";
}

}  // namespace
}  // namespace app
