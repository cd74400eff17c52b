#include "app/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::optional<app::Options> parse(std::vector<std::string> args, int& code) {
  args.insert(args.begin(), "tetherfight");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return app::parseOptions(static_cast<int>(argv.size()), argv.data(), code);
}

TEST(Options, ReadsAHeadlessRun) {
  int code = 0;
  auto o = parse({"--headless", "--scene", "TrainingRoom", "--seconds", "5", "--seed", "3",
                  "--screenshot", "out.png", "--at", "2", "--ads", "skip", "--stats"},
                 code);
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->scene, "TrainingRoom");
  EXPECT_EQ(*o->seconds, 5);
  EXPECT_EQ(o->seed, 3u);
  EXPECT_EQ(o->screenshot, "out.png");
  EXPECT_EQ(*o->at, 2);
  EXPECT_EQ(o->ads, "skip");
  EXPECT_TRUE(o->stats);
}

TEST(Options, BadOptionsExitWithTwo) {
  for (std::vector<std::string> bad : {std::vector<std::string>{"--bogus"},
                                       {"--ads", "sometimes"},
                                       {"--seconds", "-1"},
                                       {"--at", "3"}}) {
    int code = 0;
    EXPECT_FALSE(parse(bad, code)) << bad[0];
    EXPECT_EQ(code, 2) << bad[0];
  }
}

}  // namespace
