// The profile on a small file system that fills up during a fight: the fight
// goes on, the file never holds half a frame, and what waited in memory is
// saved once there is room again.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "app/runtime.h"
#include "engine/store/sqlite_store.h"
#include "game/profile/first_start.h"
#include "support/mounts.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60;
// Frames: ten minutes at 60 a second, so a fight that never ends fails the test instead of hanging
// it.
constexpr int kLongestFight = 60 * 600;
constexpr std::uintmax_t kRoom = 4 << 20;  // bytes: the profile and its WAL fit many times

// Writes until the file system refuses; returns the bytes written.
std::uintmax_t fill(const fs::path& file) {
  // A failed open returns 0, which the caller's check for more than 0 bytes turns into a failure.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return 0;
  const std::vector<char> chunk(64 * 1024, 'x');
  std::uintmax_t total = 0;
  // A short write still counts: it takes the last free bytes, and the next call then fails and
  // ends the loop.
  for (ssize_t n; (n = ::write(fd, chunk.data(), chunk.size())) > 0;)
    total += static_cast<std::uintmax_t>(n);
  ::close(fd);
  return total;
}

// What a second program would read from the file now: integrity and one key.
struct OnDisk {
  std::string integrity;
  // Stays -1 when the row cannot be read, which tells that apart from a stored 0.
  int gold = -1;
};

// Opens its own read-only connection, so it sees what was committed and not what the store still
// holds in memory.
OnDisk readOnDisk(const fs::path& path) {
  OnDisk out;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
    if (sqlite3_step(statement) == SQLITE_ROW)
      out.integrity = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_prepare_v2(db, "SELECT ivalue FROM profile WHERE key = 'gold'", -1, &statement,
                       nullptr);
    if (sqlite3_step(statement) == SQLITE_ROW) out.gold = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
  }
  // Also needed after a failed open, because SQLite usually hands back a handle even then.
  sqlite3_close(db);
  return out;
}

// Counts lines, not occurrences: each comparison adds 0 or 1.
int linesSaying(const engine::Log& log, const std::string& part) {
  int n = 0;
  for (const engine::LogLine& line : log.lines()) n += line.text.find(part) != std::string::npos;
  return n;
}

TEST(DiskFull, TheFightGoesOnAndProgressIsSavedOnceThereIsRoom) {
  const support::TempFolder dir("tf-disk-full");
  // Declared after dir, so it is destroyed first, before the folder it is mounted on.
  support::Mount mount = support::Mount::tmpfs(dir.path(), kRoom);
  if (!mount) GTEST_SKIP() << "needs a small tmpfs: " << mount.why();
  const fs::path path = dir / "profile.db";
  const fs::path ballast = dir / "ballast";

  int goldAtEnd = 0;
  {
    app::RuntimeConfig config;
    config.assets = TF_ASSET_DIR;
    config.profilePath = path.string();
    config.seed = 1002;
    app::Runtime runtime(config);
    // A cast to a reference throws if the runtime chose another kind of store, so the test cannot
    // go on with one that has no file.
    auto& store = dynamic_cast<engine::SqliteStore&>(runtime.store());
    ASSERT_TRUE(store.saving());
    game::ensureFirstStart(store, runtime.world().random());
    app::Autoplay::enterStoryLevel(store, "3");
    ASSERT_TRUE(runtime.start("3"));
    app::Autoplay autoplay(runtime, 9);
    const auto frame = [&] {
      runtime.world().frame(kFrame);
      autoplay.afterFrame();
    };
    // A second of play first, so the file has a whole saved state to compare with once the disk is
    // full.
    for (int i = 0; i < 60; ++i) frame();
    const OnDisk beforeFill = readOnDisk(path);
    ASSERT_EQ(beforeFill.integrity, "ok");
    ASSERT_GT(fill(ballast), 0u);

    int frames = 0;
    while (!autoplay.finished() && frames++ < kLongestFight) frame();
    EXPECT_TRUE(autoplay.finished()) << "the fight went on to its end";
    EXPECT_TRUE(autoplay.summary().find("victory") != std::string::npos ||
                autoplay.summary().find("defeat") != std::string::npos)
        << autoplay.summary();
    // Together with the unchanged gold on disk below, this shows that the payout waits in memory.
    EXPECT_NE(store.getInt("gold"), beforeFill.gold) << "the fight paid out in memory";
    EXPECT_TRUE(store.pending());
    EXPECT_GE(linesSaying(runtime.log(), "will be tried again"), 1);
    EXPECT_LE(linesSaying(runtime.log(), "will be tried again"), 3) << "said once per kind";
    const OnDisk whileFull = readOnDisk(path);
    EXPECT_EQ(whileFull.integrity, "ok");
    EXPECT_EQ(whileFull.gold, beforeFill.gold) << "the file holds the last whole frame";

    // One frame is enough: the store must retry by itself, with no call from the test.
    fs::remove(ballast);
    frame();
    EXPECT_FALSE(store.pending()) << "saved at the first frame with room";
    goldAtEnd = store.getInt("gold");
    EXPECT_EQ(runtime.world().totalFailures(), 0);
  }
  // The runtime is gone by now, so this reads what was left after its shutdown.
  const OnDisk after = readOnDisk(path);
  EXPECT_EQ(after.integrity, "ok");
  EXPECT_EQ(after.gold, goldAtEnd);
  engine::Log log;
  // Opens the file the way the game does; a fresh log must stay empty, so no repair or complaint
  // was needed.
  EXPECT_EQ(engine::SqliteStore::open(path.string(), log)->getInt("gold"), goldAtEnd);
  // The message is evaluated only on failure, so the index is never used on an empty list.
  EXPECT_TRUE(log.lines().empty()) << log.lines()[0].text;
}

}  // namespace
