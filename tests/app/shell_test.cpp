// The executable as a desktop player meets it: its version, its scene list,
// --help and the README agreeing, screenshots of runs that end early, and the
// player's settings file beside the profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "support/game_process.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Width and height from a PNG's header.
std::array<unsigned, 2> pngSize(const fs::path& file) {
  // Nothing here checks that the file opened. The header starts zeroed, so a missing or empty file
  // comes back as 0 x 0 and fails the caller's size comparison.
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  // Joins four bytes, highest first, because PNG stores its integers big-endian. Each byte is
  // widened to unsigned before the shift. A width of 1280 is stored as 00 00 05 00, and 5 << 8
  // gives 1280.
  auto word = [&](int at) {
    return unsigned{header[at]} << 24 | unsigned{header[at + 1]} << 16 |
           unsigned{header[at + 2]} << 8 | unsigned{header[at + 3]};
  };
  // The 8-byte signature and the 8 bytes of length and type that open the first chunk put the
  // width at byte 16 and the height at byte 20.
  return {word(16), word(20)};
}

// Returns a set, so order and repeated mentions don't matter when two texts are compared. The
// pattern wants a letter right after the two dashes, which keeps a table's dashed rule line from
// counting as an option, and it allows inner dashes so `--list-scenes` stays one name.
std::set<std::string> optionsIn(const std::string& text) {
  std::set<std::string> names;
  static const std::regex option("--[a-z][a-z-]*");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), option);
       it != std::sregex_iterator(); ++it)
    names.insert(it->str());
  return names;
}

TEST(Shell, VersionAndSceneListing) {
  support::GameRun version = support::runGame({"--version"});
  EXPECT_EQ(version.status, 0);
  // An ASSERT, because the next line indexes the first output line.
  ASSERT_EQ(version.outputLines.size(), 1u);
  EXPECT_TRUE(version.outputLines[0].starts_with("tetherfight ")) << version.outputLines[0];

  support::GameRun list = support::runGame({"--list-scenes"});
  EXPECT_EQ(list.status, 0);
  ASSERT_GE(list.outputLines.size(), 5u);
  EXPECT_EQ(list.outputLines[0], "menu: MainMenu");
  EXPECT_TRUE(list.outputLines[1].starts_with("story: 1 2 3 ")) << list.outputLines[1];
}

TEST(Shell, HelpAndTheReadmeNameTheSameOptionsAndCountSecondsInFrameTime) {
  support::GameRun help = support::runGame({"--help"});
  ASSERT_EQ(help.status, 0);
  std::string helpText, secondsLine;
  for (const std::string& line : help.outputLines) {
    // Lines that mention `--help` are left out here but not from the README's table below, so the
    // two sets match only while that table doesn't list `--help`.
    if (line.find("--help") != std::string::npos) continue;
    helpText += line + "\n";
    if (line.find("--seconds") != std::string::npos) secondsLine = line;
  }
  // If no line mentioned `--seconds`, secondsLine is still empty and this fails too.
  EXPECT_NE(secondsLine.find("frame time"), std::string::npos) << secondsLine;

  std::ifstream readme(fs::path(TF_ASSET_DIR) / ".." / "README.md");
  ASSERT_TRUE(readme);
  std::string tableText, readmeSeconds;
  bool inOptions = false;
  for (std::string line; std::getline(readme, line);) {
    // Each second-level heading sets the flag afresh, so the section ends at the next one. A `###
    // ` heading doesn't match the prefix and leaves the flag alone.
    if (line.starts_with("## ")) inOptions = line == "## Options";
    if (!inOptions || !line.starts_with("| `")) continue;
    // The search starts at 1 to step over the row's opening bar, which cuts out the first cell. An
    // option mentioned in another row's description therefore isn't counted as listed.
    const std::string first = line.substr(0, line.find('|', 1));
    tableText += first + "\n";
    // Keeps the whole row, since the words looked for below may stand in a later cell.
    if (first.find("--seconds") != std::string::npos) readmeSeconds = line;
  }
  EXPECT_EQ(optionsIn(tableText), optionsIn(helpText));
  EXPECT_NE(readmeSeconds.find("frame time"), std::string::npos) << readmeSeconds;
}

// The scene tests the README names live in this program, beside this test.
TEST(Shell, TheTestsTheReadmeNamesExist) {
  std::ifstream readme(fs::path(TF_ASSET_DIR) / ".." / "README.md");
  const std::string text{std::istreambuf_iterator<char>(readme), {}};
  // The first group keeps the `Build/` prefix because googletest puts the instantiation's name and
  // a slash before the name of a parameterized suite.
  static const std::regex named("`(Build/[A-Za-z]+)\\.([A-Za-z]+)`");
  int names = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), named);
       it != std::sregex_iterator(); ++it, ++names) {
    const std::string suite = (*it)[1], test = (*it)[2];
    bool found = false;
    const auto* unit = ::testing::UnitTest::GetInstance();
    for (int i = 0; i < unit->total_test_suite_count(); ++i) {
      const auto* s = unit->GetTestSuite(i);
      // Test names are matched by prefix, as a parameterized test is registered with its parameter
      // after a slash: a README name `Loads` would be met by `Loads/0`.
      if (s->name() != suite) continue;
      for (int j = 0; j < s->total_test_count(); ++j)
        found = found || std::string(s->GetTestInfo(j)->name()).starts_with(test);
    }
    EXPECT_TRUE(found) << "the README names " << suite << "." << test;
  }
  // Guards against an empty pass: an unreadable README, or names written in another form, would
  // give no matches and leave the loop with nothing to check.
  EXPECT_GE(names, 2);
}

TEST(Shell, AnAutoplayedFightThatEndsEarlyStillWritesItsLastFrame) {
  const support::TempFolder dir("tf-shell");
  const fs::path shot = dir / "end.png";
  // No `--at` is given, so the picture has to come from wherever the fight ends.
  support::GameRun run = support::runGame(
      {"--headless", "--scene", "1", "--seed", "3", "--autoplay", "--screenshot", shot.string()});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(pngSize(shot), (std::array<unsigned, 2>{1280, 720}));

  const fs::path late = dir / "late.png";
  // The same scene and seed, now asking for a frame the fight doesn't reach. That has to end in
  // status 1, no file and a single line of explanation, not in a picture of some other frame.
  support::GameRun tooLate =
      support::runGame({"--headless", "--scene", "1", "--seed", "3", "--autoplay", "--screenshot",
                        late.string(), "--at", "100000"});
  EXPECT_EQ(tooLate.status, 1);
  EXPECT_FALSE(fs::exists(late));
  EXPECT_EQ(std::count_if(tooLate.errorLines.begin(), tooLate.errorLines.end(),
                          [](auto& l) { return l.find("before --at") != std::string::npos; }),
            1);
}

TEST(Shell, ThePlayersSettingsBesideTheProfileSetTheFrameAndADamagedFileIsSetAside) {
  const support::TempFolder dir("tf-shell");
  const fs::path profile = dir / "profile.db";
  const fs::path settings = dir / "settings.json";
  const fs::path shot = dir / "shot.png";
  const std::vector<std::string> args = {
      "--headless", "--scene",        "Sandbox",      "--frames",   "2",
      "--profile",  profile.string(), "--screenshot", shot.string()};
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // game starts.
  std::ofstream(settings)
      << R"({"window": {"width": 400, "height": 300}, "keys": {"drop": ["Q"]}})";
  support::GameRun mine = support::runGame(args);
  EXPECT_EQ(mine.status, 0);
  EXPECT_EQ(pngSize(shot), (std::array<unsigned, 2>{400, 300}));

  // Three kinds of damage: JSON cut off midway, a value of the wrong type, and well-formed JSON
  // naming a key that doesn't exist.
  for (const char* damaged : {"{\"window\": {\"width\": 400,", R"({"window": {"width": "wide"}})",
                              R"({"keys": {"drop": ["NoSuchKey"]}})"}) {
    SCOPED_TRACE(damaged);
    // Written anew on each pass, because the run before has moved the file away.
    std::ofstream(settings, std::ios::trunc) << damaged;
    support::GameRun run = support::runGame(args);
    EXPECT_EQ(run.status, 0);
    // A damaged file falls back to the default frame. On the first pass this also shows that the
    // 400 x 300 picture left by the earlier run was replaced.
    EXPECT_EQ(pngSize(shot), (std::array<unsigned, 2>{1280, 720}));
    const auto said = std::count_if(run.errorLines.begin(), run.errorLines.end(), [](auto& l) {
      return l.find("settings.json") != std::string::npos;
    });
    EXPECT_EQ(said, 1);
    EXPECT_FALSE(fs::exists(settings));
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(dir.path()))
      if (entry.path().filename().string().starts_with("settings.json.damaged-")) {
        ++kept;
        // Removed once counted, so the next kind of damage starts from none and must again leave
        // exactly one.
        fs::remove(entry.path());
      }
    EXPECT_EQ(kept, 1) << "the damaged file is kept aside";
  }
}

}  // namespace
