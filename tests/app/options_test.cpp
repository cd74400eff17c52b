/*
 * Feeds made-up command lines to app::parseOptions and checks both outcomes. The parse helper puts
 * a program name in front, builds an argv array and passes the exit code back through a reference.
 * One test reads a long valid line back field by field, with numbers at the ends of their ranges.
 * The other walks a table of bad lines and captures stderr, so that each must yield no options,
 * code 2 and one short line naming the trouble.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The name is inserted before any pointer is taken, since inserting moves the strings. The
// pointers lead into args, this function's own copy, and hold until it returns.
std::optional<app::Options> parse(std::vector<std::string> args, int& code) {
  args.insert(args.begin(), "tetherfight");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return app::parseOptions(static_cast<int>(argv.size()), argv.data(), code);
}

TEST(Options, ReadsAHeadlessRun) {
  int code = 0;
  // The seed is 2^64 - 1 and the frame count 2^63 - 1: a parser that went through a double would
  // round both and fail here.
  auto o = parse({"--headless", "--scene", "TrainingRoom", "--seconds", "5", "--seed",
                  "18446744073709551615", "--screenshot", "out.png", "--at", "0", "--ads", "skip",
                  "--stats", "--verbose", "--frames", "9223372036854775807", "--autoplay"},
                 code);
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->scene, "TrainingRoom");
  EXPECT_EQ(*o->seconds, 5);
  EXPECT_EQ(o->seed, 18446744073709551615u);
  EXPECT_EQ(o->screenshot, "out.png");
  EXPECT_EQ(*o->at, 0);
  EXPECT_EQ(o->ads, "skip");
  EXPECT_TRUE(o->stats);
  EXPECT_TRUE(o->verbose);
  EXPECT_EQ(*o->frames, 9223372036854775807);
  // The switch stood last on the line with no value after it, which reads as 9.
  EXPECT_EQ(*o->autoplay, 9);
}

struct BadCase {
  std::vector<std::string> args;
  const char* says;
};

TEST(Options, BadOptionsGetOneReadableLineAndExitWithTwo) {
  const BadCase cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--ads", "sometimes"}, "--ads"},
      {{"--seconds", "-1"}, "--seconds: \"-1\" is not a number of seconds above 0"},
      {{"--seconds", "0"}, "above 0"},
      {{"--seconds", "nan"}, "\"nan\" is not a number of seconds"},
      {{"--seconds", "inf"}, "\"inf\" is not a number of seconds"},
      {{"--seconds", "5s"}, "\"5s\" is not a number of seconds"},
      {{"--frames", "0"}, "--frames: \"0\" is not a whole number from 1 to"},
      {{"--frames", "99999999999999999999"}, "\"99999999999999999999\" is not a whole number"},
      {{"--frames", "1.5"}, "\"1.5\" is not a whole number"},
      {{"--seed", "18446744073709551616"}, "--seed: \"18446744073709551616\" is not a whole"},
      {{"--seed", "-1"}, "--seed: \"-1\" is not a whole number"},
      {{"--scene", ""}, "--scene: needs a scene name"},
      {{"--autoplay", "abc"}, "--autoplay: \"abc\" is not a whole number from 0 to 10"},
      {{"--autoplay", "11"}, "from 0 to 10"},
      {{"--screenshot", "x.png", "--at", "nan"}, "--at: \"nan\" is not a number of seconds"},
      {{"--screenshot", "x.png", "--at", "-1"}, "from 0 up"},
      {{"--at", "3"}, "--at needs --screenshot"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : ""));
    // Starts at 0, so the 2 expected below can only have been set by the parser.
    int code = 0;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(parse(c.args, code));
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2);
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    EXPECT_NE(printed.find(c.says), std::string::npos) << printed;
    EXPECT_LT(printed.size(), 120u) << "no bound printed in hundreds of digits: " << printed;
  }
}

}  // namespace
