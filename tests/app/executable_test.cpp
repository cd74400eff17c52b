// The shipped executable's own options, run as a player would run it.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/game_process.h"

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

}  // namespace
