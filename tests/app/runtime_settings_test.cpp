// What the app hands the engine from assets/settings.json: the platform's
// text settings, the reachability switch and the interstitial cap.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "app/runtime.h"
#include "app/settings.h"

namespace app {
namespace {

// The same two settings go in both times and only the switch differs. socialPage serves as the
// control: it must arrive either way, while the address must read as empty when the check is off.
TEST(RuntimeSettings, TheReachabilityAddressReachesThePlatformOnlyWhenTheCheckIsOn) {
  for (bool check : {false, true}) {
    SCOPED_TRACE(check);
    RuntimeConfig config;
    config.assets = TF_ASSET_DIR;
    config.settings = {{"socialPage", "https://example.org/s"},
                       {"reachabilityAddress", "https://example.org/r"}};
    config.checkInternet = check;
    Runtime runtime(config);
    engine::Platform* platform = runtime.world().module<engine::Platform>();
    ASSERT_EQ(platform, &runtime.platform());
    EXPECT_EQ(platform->setting("socialPage"), "https://example.org/s");
    EXPECT_EQ(platform->setting("reachabilityAddress"), check ? "https://example.org/r" : "");
  }
}

// Asks at 0 s, at 4 s (240 frames) and at about 5.02 s (301 frames). With a cap of 5 s, the second
// request must leave no card up and the third must show one.
TEST(RuntimeSettings, TheInterstitialCapComesFromTheConfig) {
  RuntimeConfig config;
  config.assets = TF_ASSET_DIR;
  config.interstitialEverySeconds = 5;
  Runtime runtime(config);
  engine::SimulatedHost& host = runtime.host();
  host.callVoid("ShowInterstitial", {});
  for (int i = 0; i < 4 * 60; ++i) runtime.world().frame(1.0f / 60);
  host.callVoid("ShowInterstitial", {});
  EXPECT_EQ(host.overlay().card, engine::AdOverlay::Card::None);
  // 61 frames and not 60, so that rounding in the summed frame times cannot leave the clock just
  // short of 5 s.
  for (int i = 0; i < 61; ++i) runtime.world().frame(1.0f / 60);
  host.callVoid("ShowInterstitial", {});
  EXPECT_EQ(host.overlay().card, engine::AdOverlay::Card::Interstitial);
}

// Reads the settings that ship with the build. The addresses need only be present, so changing one
// does not break the test.
TEST(RuntimeSettings, TheBuildsSettingsNameTheCheckAndTheCap) {
  const Settings s = loadSettings(std::filesystem::path(TF_ASSET_DIR) / "settings.json");
  EXPECT_TRUE(s.checkInternet);
  EXPECT_EQ(s.interstitialEverySeconds, 60);
  EXPECT_FALSE(s.reachabilityAddress.empty());
  EXPECT_FALSE(s.socialPage.empty());
}

TEST(RuntimeSettings, AWrongKindOfValueNamesTheField) {
  // The process id keeps test processes running side by side from sharing one file.
  const auto file = std::filesystem::temp_directory_path() /
                    ("tf_settings_" + std::to_string(getpid()) + ".json");
  // The stream is a temporary, so the text is flushed and the file closed before loadSettings
  // opens it.
  std::ofstream(file) << R"({"checkInternet": "yes"})";
  try {
    loadSettings(file);
    // Records the failure without leaving the test, so the file is still removed below.
    ADD_FAILURE() << "a text for a switch was read";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("\"checkInternet\""), std::string::npos) << e.what();
  }
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace app
