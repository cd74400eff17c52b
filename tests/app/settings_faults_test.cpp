// The player's settings.json as a player's disk may hold it: every bad window
// value gets its line and the defaults, and the file is kept aside only when
// its content is wrong; a file that cannot be read, or is no regular file,
// stays where it is and never holds the start up.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "app/settings.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Files kept aside beside the settings file.
int keptAside(const fs::path& folder) {
  int n = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    n += entry.path().filename().string().starts_with("settings.json.damaged-") ? 1 : 0;
  return n;
}

TEST(SettingsFile, AWrongWindowIsOneLineTheDefaultsAndTheFileKeptAside) {
  struct Case {
    const char* text;
    const char* says;
  };
  const Case cases[] = {
      {R"({"window": {"width": 1e30}})", "\"width\": expected a whole number"},
      {R"({"window": {"width": -1e30}})", "\"width\": expected a whole number"},
      {R"({"window": {"width": 3.7, "height": 2.2}})", "\"width\": expected a whole number"},
      {R"({"window": {"width": 800.0}})", "\"width\": expected a whole number"},
      {R"({"window": {"width": 100000, "height": 1}})", "\"width\": must be from 320 to 16384"},
      {R"({"window": {"width": 800, "height": 1}})", "\"height\": must be from 200 to 16384"},
      {R"({"window": {"height": 18446744073709551615}})", "\"height\": must be from"},
      {R"({"window": {"width": -5}})", "\"width\": must be from"},
      {R"({"window": {"width": "800"}})", "\"width\": expected a whole number"},
      {R"({"window": 5})", "\"window\": expected an object"},
      {R"({"window": null})", "\"window\": expected an object"},
      {R"({"window": [800, 600]})", "\"window\": expected an object"},
      {R"({"window": {"fullscreen": 1}})", "\"fullscreen\""},
      {R"({"keys": null})", "\"keys\""},
      // The language names a catalogue file: a path in it is the file's fault.
      {R"({"language": "../../etc/passwd"})", "\"language\": expected a language code"},
      {R"({"language": "ru/x"})", "\"language\": expected a language code"},
      {R"({"palette": "neon"})", "\"palette\": expected"},
      {R"({"interfaceScale": 151})", "\"interfaceScale\": expected a whole percent from 90 to 150"},
      {R"({"interfaceScale": 89.5})", "\"interfaceScale\""},
      {R"([1, 2])", "expected an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const support::TempFolder dir("tf-settings");
    const fs::path file = dir / "settings.json";
    support::writeFile(file, c.text);
    Settings s;
    const std::string line = applyUserSettings(s, file);
    EXPECT_NE(line.find(c.says), std::string::npos) << line;
    EXPECT_NE(line.find("playing with the default settings"), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    EXPECT_EQ(s.windowWidth, Settings{}.windowWidth);
    EXPECT_EQ(s.windowHeight, Settings{}.windowHeight);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(keptAside(dir.path()), 1);
  }
}

// A fault is placed as every data file's is: the text's line and column, or
// the value's JSON path and field; comments are allowed as in the scenes.
TEST(SettingsFile, AFaultNamesItsLineAndColumnOrItsPath) {
  struct Case {
    const char* text;
    const char* says;  // empty: the file is taken
  };
  const Case cases[] = {
      {"// mine\n{\"window\": {\"width\": 800, /* wide */ \"height\": 600}}", ""},
      {"{\n  \"window\": {\"width\": 800,\n}", "settings.json:3:1: not valid JSON"},
      {R"({"window": {"width": 3.7}})", "settings.json: window: field \"width\": expected"},
      {R"({"keys": {"drop": "Q"}})", "settings.json: keys: field \"drop\": expected a list"},
      {R"({"palette": "a", "palette": "b"})", "key \"palette\" is written twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const support::TempFolder dir("tf-settings");
    const fs::path file = dir / "settings.json";
    support::writeFile(file, c.text);
    Settings s;
    const std::string line = applyUserSettings(s, file);
    if (*c.says == 0) {
      EXPECT_EQ(line, "");
      EXPECT_EQ(s.windowHeight, 600);
    } else {
      EXPECT_NE(line.find(c.says), std::string::npos) << line;
    }
  }
}

// What is right in a damaged file still counts; what is wrong keeps its
// default, and the line says how many faults there were.
TEST(SettingsFile, ADamagedFileKeepsWhatIsRightInIt) {
  const support::TempFolder dir("tf-settings");
  const fs::path file = dir / "settings.json";
  support::writeFile(file, R"({"window": {"width": 800, "height": 600, "fullscreen": "yes"},
    "sound": {"music": 0.5, "effects": 7},
    "keys": {"drop": ["NoSuchKey"], "pause": ["P"], "jump": ["J"]},
    "palette": "colourBlind", "interfaceScale": 120})");
  Settings s;
  const std::string line = applyUserSettings(s, file);
  EXPECT_NE(line.find("\"fullscreen\": expected true or false (and 3 more)"), std::string::npos)
      << line;
  EXPECT_EQ(line.find('\n'), std::string::npos) << line;
  EXPECT_EQ(s.windowWidth, 800);
  EXPECT_EQ(s.windowHeight, 600);
  EXPECT_FALSE(s.fullscreen);
  EXPECT_EQ(s.musicVolume, 0.5f);
  EXPECT_EQ(s.effectsVolume, 1);
  EXPECT_EQ(s.keys, (std::map<std::string, std::vector<std::string>>{{"pause", {"P"}}}));
  EXPECT_EQ(s.palette, "colourBlind");
  EXPECT_EQ(s.interfaceScale, 120);
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(keptAside(dir.path()), 1) << "the player's file is kept as it was";
}

TEST(SettingsFile, TheSmallestAndLargestWindowsAreTaken) {
  const support::TempFolder dir("tf-settings");
  const fs::path file = dir / "settings.json";
  for (auto [w, h] : {std::pair{320, 200}, std::pair{16384, 16384}}) {
    support::writeFile(file, "{\"window\": {\"width\": " + std::to_string(w) +
                                 ", \"height\": " + std::to_string(h) + "}}");
    Settings s;
    EXPECT_EQ(applyUserSettings(s, file), "");
    EXPECT_EQ(s.windowWidth, w);
    EXPECT_EQ(s.windowHeight, h);
  }
}

// A directory, a FIFO (which would block a plain open until a writer came)
// and a file without read permission: a line, the defaults, the file left.
TEST(SettingsFile, AFileThatCannotBeReadIsNoDamageAndNeverBlocks) {
  struct Case {
    const char* title;
    void (*make)(const fs::path&);
    const char* says;
  };
  const Case cases[] = {
      {"directory", [](const fs::path& p) { fs::create_directory(p); }, "not a regular file"},
      {"fifo", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
       "not a regular file"},
      {"no permission",
       [](const fs::path& p) {
         support::writeFile(p, R"({"window": {"width": 800}})");
         fs::permissions(p, fs::perms::none);
       },
       "cannot read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // Root reads a file of any mode.
    if (std::string_view(c.title) == "no permission" && geteuid() == 0) continue;
    const support::TempFolder dir("tf-settings");
    const fs::path file = dir / "settings.json";
    c.make(file);
    auto reading = std::async(std::launch::async, [&] {
      Settings s;
      const std::string line = applyUserSettings(s, file);
      return std::pair{line, s.windowWidth};
    });
    if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
      ADD_FAILURE() << "the start waits on the file";
      // A writer that comes and goes lets a blocked open end.
      const int fd = ::open(file.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
    }
    const auto [line, width] = reading.get();
    EXPECT_NE(line.find(c.says), std::string::npos) << line;
    EXPECT_NE(line.find("playing with the default settings"), std::string::npos) << line;
    EXPECT_EQ(width, Settings{}.windowWidth);
    EXPECT_TRUE(fs::exists(fs::symlink_status(file)));
    EXPECT_EQ(keptAside(dir.path()), 0);
  }
}

}  // namespace
}  // namespace app
