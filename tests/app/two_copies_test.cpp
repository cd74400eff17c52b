// Two copies of the game on one profile, as two real processes: the second
// says so in one line, plays on and saves nothing, so the first one's
// progress is never overwritten; the lock dies with the first process.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include "support/game_process.h"
#include "support/temp_folder.h"

namespace {

constexpr const char* kInUse = "is in use by another copy of the game";

// "gold" as the file holds it, read without writing.
int goldIn(const std::string& profile) {
  sqlite3* db = nullptr;
  int gold = -1;
  if (sqlite3_open_v2(profile.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(db, 2000);
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT ivalue FROM profile WHERE key = 'gold'", -1, &s, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW)
      gold = sqlite3_column_int(s, 0);
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return gold;
}

// True while some process holds the profile's lock.
bool lockHeld(const std::string& profile) {
  const int fd = open((profile + ".lock").c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  close(fd);
  return held;
}

bool says(const support::GameRun& run, const char* text) {
  return std::ranges::any_of(
      run.errorLines, [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

TEST(TwoCopies, TheSecondSaysSoAndSavesNothingAndTheLockDiesWithTheFirst) {
  const support::TempFolder dir("tf-two");
  const std::string profile = (dir / "profile.db").string();
  const std::vector<std::string> fight = {"--headless", "--profile",  profile,  "--scene",
                                          "1",          "--autoplay", "--seed", "3"};
  ASSERT_EQ(support::runGame(fight).status, 0);

  support::BackgroundGame first(
      {"--headless", "--profile", profile, "--scene", "MainMenu", "--frames", "1000000000"});
  // The first copy has the profile once it holds the lock, and is past the
  // menu's first frames a moment later.
  for (int i = 0; i < 300 && !lockHeld(profile); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const int before = goldIn(profile);

  const support::GameRun second = support::runGame(fight);
  EXPECT_EQ(second.status, 0);
  EXPECT_TRUE(says(second, kInUse));
  EXPECT_EQ(std::ranges::count_if(second.errorLines,
                                  [](const std::string& l) { return l.find(kInUse) != l.npos; }),
            1);
  EXPECT_EQ(goldIn(profile), before) << "the second copy's fight is not written over the first's";

  first.kill();
  EXPECT_FALSE(lockHeld(profile));
  const support::GameRun third = support::runGame(fight);
  EXPECT_EQ(third.status, 0);
  EXPECT_FALSE(says(third, kInUse));
  EXPECT_GT(goldIn(profile), before);
}

}  // namespace
