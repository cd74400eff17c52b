// The shipped executable's own options, run as a player would run it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/game_process.h"
#include "support/scoped_env.h"
#include "support/temp_folder.h"

namespace {

// Looks only at the start of a line, so a line that merely mentions the host does not count.
bool saysHost(const support::GameRun& run) {
  return std::any_of(run.errorLines.begin(), run.errorLines.end(),
                     [](const std::string& line) { return line.starts_with("host: "); });
}

// An autoplay fight whose end shows ads: the host's lines are debug lines.
TEST(Executable, VerboseEchoesTheDebugLines) {
  // Both runs share this scene and seed, so the flag is the only difference between them.
  const std::vector<std::string> fight = {"--headless", "--scene", "3",
                                          "--autoplay", "--seed",  "1002"};
  support::GameRun quiet = support::runGame(fight);
  EXPECT_EQ(quiet.status, 0);
  EXPECT_FALSE(saysHost(quiet));

  std::vector<std::string> verbose = fight;
  verbose.push_back("--verbose");
  support::GameRun told = support::runGame(verbose);
  EXPECT_EQ(told.status, 0);
  EXPECT_TRUE(saysHost(told));
  EXPECT_FALSE(std::any_of(
      told.errorLines.begin(), told.errorLines.end(),
      [](const std::string& line) { return line.find("step ended") != std::string::npos; }))
      << "no step fails in this fight";
}

TEST(Executable, ABadOptionIsOneLineAndStatusTwo) {
  // Number parsers such as strtod accept "nan", and it compares false with 0 both ways, so a test
  // for values of 0 or less would not catch it.
  support::GameRun run = support::runGame({"--headless", "--frames", "1", "--seconds", "nan"});
  EXPECT_EQ(run.status, 2);
  // Fatal, because the next check reads the first line.
  ASSERT_EQ(run.errorLines.size(), 1u);
  EXPECT_EQ(run.errorLines[0],
            "tetherfight: --seconds: \"nan\" is not a number of seconds above 0 (see --help)");
}

// The median and the longest time of a --stats line ("drawing: frames 30,
// mean ..., median 1.2 ms, p95 ..., max 3.4 ms"); nullopt when there is none.
struct LineTimes {
  long frames;
  double median, max;
};
std::optional<LineTimes> statsLine(const support::GameRun& run, const std::string& name) {
  for (const std::string& line : run.outputLines) {
    if (!line.starts_with(name + ": ")) continue;
    LineTimes t{};
    double mean = 0, p95 = 0;
    if (std::sscanf(line.c_str() + name.size() + 2,
                    "frames %ld, mean %lf ms, median %lf ms, p95 %lf ms, max %lf ms", &t.frames,
                    &mean, &t.median, &p95, &t.max) == 5)
      return t;
  }
  return std::nullopt;
}

// In a software window the draw calls are only queued, and the present
// rasterises them: the drawing --stats reports holds the present, and the
// present's part is a line of its own. The dummy video driver opens a window
// with no display.
TEST(Executable, StatsCountThePresentInTheDrawing) {
  support::TempFolder folder("tf-stats");
  support::ScopedEnv display("DISPLAY", ":tetherfight-none");
  support::ScopedEnv video("SDL_VIDEODRIVER", "dummy");
  support::ScopedEnv sound("SDL_AUDIODRIVER", "dummy");
  // A window's video start leaves D-Bus holding what it allocated at exit: the
  // sanitizer build excuses that library alone.
  const std::filesystem::path excused = folder / "lsan.supp";
  std::ofstream(excused) << "leak:libdbus-1.so\n";
  support::ScopedEnv leaks("LSAN_OPTIONS", ("suppressions=" + excused.string()).c_str());
  support::GameRun run =
      support::runGame({"--scene", "1multiplayer5", "--frames", "20", "--stats", "--software",
                        "--profile", (folder / "profile.db").string()});
  ASSERT_EQ(run.status, 0);
  const std::optional<LineTimes> drawing = statsLine(run, "drawing");
  const std::optional<LineTimes> present = statsLine(run, "of which present");
  ASSERT_TRUE(drawing && present);
  EXPECT_EQ(drawing->frames, 20);
  EXPECT_EQ(present->frames, 20);
  // Frame by frame the drawing holds its present, so its median and longest
  // frame cannot be shorter.
  EXPECT_GE(drawing->median, present->median);
  EXPECT_GE(drawing->max, present->max);
  EXPECT_GT(present->max, 0);
}

}  // namespace
