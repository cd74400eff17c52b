/*
 * Drives SqliteStore against real files in a temporary folder and checks what reaches the disk,
 * what stays in memory and what is logged. Tests write through one store, then open a second
 * store, a raw SQLite connection or the file's bytes to see the result from outside. Because only
 * one store at a time may save to a file, lifetimes matter: a store opened beside a live one reads
 * a copy and adds an error line, while one opened after the first is destroyed takes over the
 * file. Error counts therefore include the lines from such readers.
 */
#include "engine/store/sqlite_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/file_bytes.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using support::readFile;
using support::writeFile;

// A connection of its own, as another program (or the player) would hold.
class RawDb {
 public:
  // Creates the file if it is missing, which the damage cases below rely on, but not its folder. A
  // failed open shows up as a failed expectation in the first exec.
  explicit RawDb(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
  ~RawDb() { sqlite3_close(db_); }
  RawDb(const RawDb&) = delete;
  RawDb& operator=(const RawDb&) = delete;
  void exec(const char* sql) {
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, &error), SQLITE_OK) << sql << ": " << error;
    sqlite3_free(error);
  }

 private:
  sqlite3* db_ = nullptr;
};

// Gives each test its own folder and log. Stores are locals of the test body, so they close before
// the log they write to and the folder go away.
class SqliteStoreTest : public ::testing::Test {
 protected:
  SqliteStoreTest() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name and process id keep test processes running side by side apart; an old folder
    // with the same name is cleared first.
    dir_ = fs::temp_directory_path() /
           ("tf-store-" + std::string(test->name()) + "-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // The "saves" folder is deliberately not created here, so opening the store has to make it.
    path_ = (dir_ / "saves" / "profile.db").string();
  }
  ~SqliteStoreTest() override { fs::remove_all(dir_); }

  std::unique_ptr<SqliteStore> open() { return SqliteStore::open(path_, log_); }

  // A missing WAL counts as 0 bytes, so callers cannot tell an absent file from an emptied one.
  std::uintmax_t walSize() const {
    std::error_code ec;
    const auto size = fs::file_size(path_ + "-wal", ec);
    return ec ? 0 : size;
  }

  // Lists the damaged profiles set aside, without their -wal and -shm companions, so the size is
  // one per profile. The order is whatever the directory gives; the "saves" folder must exist.
  std::vector<fs::path> keptFiles() const {
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(fs::path(path_).parent_path())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("profile.db.damaged-") && !name.ends_with("-wal") &&
          !name.ends_with("-shm"))
        kept.push_back(entry.path());
    }
    return kept;
  }

  size_t errorLines() const {
    size_t count = 0;
    for (const LogLine& line : log_.lines()) count += line.level == LogLevel::Error;
    return count;
  }

  fs::path dir_;
  std::string path_;
  Log log_;
};

TEST_F(SqliteStoreTest, FrameBecomesVisibleOnlyAtCommit) {
  auto store = open();
  ASSERT_TRUE(store->saving());
  EXPECT_TRUE(fs::exists(path_)) << "missing folders are created";
  store->setInt("coins", 7);
  store->setString("name", "Ada");
  store->setInt("wins", -3);

  // While the store lives, another opens a copy of what the file holds.
  EXPECT_FALSE(open()->has("coins"));
  store->commit();
  auto reader = open();
  EXPECT_EQ(reader->getInt("coins"), 7);
  EXPECT_EQ(reader->getString("name"), "Ada");
  EXPECT_EQ(reader->getInt("wins"), -3);
  EXPECT_EQ(reader->getInt("name"), 0) << "kinds survive the file";
  EXPECT_EQ(errorLines(), 2u) << "each copy says it is one";
}

// One store saves to a file at a time; a second one plays on a copy of what
// the file held, saves nothing, and says so. Once the first is gone the lock
// is too.
TEST_F(SqliteStoreTest, ASecondStoreOnTheFilePlaysOnACopyAndSavesNothing) {
  auto first = open();
  first->setInt("gold", 100);
  first->commit();
  {
    auto second = open();
    EXPECT_FALSE(second->saving());
    EXPECT_EQ(second->getInt("gold"), 100);
    second->setInt("gold", 5000);
    second->commit();
    ASSERT_EQ(errorLines(), 1u);
    EXPECT_NE(log_.lines().back().text.find("is in use by another copy of the game"),
              std::string::npos)
        << log_.lines().back().text;
    EXPECT_NE(log_.lines().back().text.find("will not be saved"), std::string::npos);
  }
  first->setInt("gold", 150);
  // No commit precedes this: destruction has to write 150 and release the lock, or the next open
  // would get another copy.
  first.reset();
  auto again = open();
  EXPECT_TRUE(again->saving());
  EXPECT_EQ(again->getInt("gold"), 150);
  EXPECT_EQ(errorLines(), 1u);
}

TEST_F(SqliteStoreTest, DestructionCommitsWhatIsPending) {
  // The temporary store dies at the end of the statement, so its values are on disk before the
  // next line opens the file.
  open()->setString("last", "frame");
  EXPECT_EQ(open()->getString("last"), "frame");
}

TEST_F(SqliteStoreTest, FailureInsideAFrameWritesNoneOfItAndRetries) {
  auto store = open();
  store->setInt("before", 1);
  store->commit();
  {
    RawDb other(path_);
    // Only the row 'bad' is refused, so a commit carrying a, bad and z fails partway and must undo
    // whatever it had already written.
    other.exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON profile WHEN NEW.key = 'bad' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  }
  store->setInt("a", 1);
  store->setInt("bad", 2);
  store->setInt("z", 3);
  store->commit();
  // The second commit meets the same refusal; the count below shows that a repeated failure adds
  // no line.
  store->commit();
  EXPECT_EQ(errorLines(), 1u) << "one line per kind of failure";
  EXPECT_TRUE(store->pending());
  EXPECT_EQ(store->getInt("z"), 3) << "memory keeps the values";
  {
    auto reader = open();
    EXPECT_EQ(reader->getInt("before"), 1);
    EXPECT_FALSE(reader->has("a")) << "a key written before the failure is rolled back";
    EXPECT_FALSE(reader->has("z"));
  }
  RawDb(path_).exec("DROP TRIGGER refuse");
  store->commit();
  EXPECT_FALSE(store->pending());
  auto reader = open();
  EXPECT_EQ(reader->getInt("a"), 1);
  EXPECT_EQ(reader->getInt("bad"), 2);
  EXPECT_EQ(reader->getInt("z"), 3);
}

TEST_F(SqliteStoreTest, CommitNeverWaitsForAnotherWriter) {
  auto store = open();
  {
    RawDb other(path_);
    // Takes SQLite's write lock without changing anything. This same thread releases it only after
    // both commits return, so a commit that waited for the lock to clear would hang the test.
    other.exec("BEGIN IMMEDIATE");
    store->setInt("a", 1);
    store->commit();
    store->commit();
    EXPECT_TRUE(store->pending());
    EXPECT_EQ(errorLines(), 1u);
    EXPECT_TRUE(log_.contains(path_));
    other.exec("ROLLBACK");
  }
  store->commit();
  EXPECT_FALSE(store->pending());
  EXPECT_EQ(open()->getInt("a"), 1);
}

TEST_F(SqliteStoreTest, CommitWithNothingChangedWritesNothing) {
  auto store = open();
  store->setInt("a", 1);
  store->commit();
  const auto size = walSize();
  // Without this, the equality below would also hold if no WAL were ever written, 0 against 0.
  ASSERT_GT(size, 0u);
  store->commit();
  // Setting the value already stored must not cause a write either.
  store->setInt("a", 1);
  store->commit();
  EXPECT_EQ(walSize(), size);
  store->setInt("a", 2);
  store->commit();
  EXPECT_GT(walSize(), size) << "the measure does see a write";
}

TEST_F(SqliteStoreTest, WalGrowsUntilAnExplicitCheckpoint) {
  auto store = open();
  // Past the 1000 pages at which SQLite would checkpoint by itself.
  for (int frame = 0; frame < 1200; ++frame) {
    store->setInt("frame", frame);
    store->commit();
  }
  // Each commit appends at least one 4096-byte page plus its frame header, so 1200 commits exceed
  // this bound. A WAL restarted after an automatic checkpoint near 1000 pages would stay below it.
  EXPECT_GT(walSize(), 1100u * 4096u);
  store->checkpoint();
  EXPECT_EQ(walSize(), 0u);
  EXPECT_EQ(open()->getInt("frame"), 1199);
}

TEST_F(SqliteStoreTest, EraseAllIsDurableAtOnce) {
  auto store = open();
  store->setInt("a", 1);
  store->setString("b", "x");
  store->commit();
  // Left uncommitted on purpose: eraseAll has to drop pending values as well as the saved ones, or
  // "c" would surface at a later commit.
  store->setInt("c", 3);
  store->eraseAll();
  EXPECT_FALSE(store->has("a"));
  EXPECT_FALSE(store->pending());
  {
    auto reader = open();
    EXPECT_FALSE(reader->has("a"));
    EXPECT_FALSE(reader->has("b"));
    EXPECT_FALSE(reader->has("c"));
  }
  store->setInt("d", 4);
  store->commit();
  EXPECT_EQ(open()->getInt("d"), 4);
}

TEST_F(SqliteStoreTest, IntegersEditedBeyond32BitsReadClamped) {
  open()->setInt("seed", 1);
  // The columns are key, kind (0 integer, 1 string), integer value and string value. 1099511627776
  // is 2^40, whose low 32 bits are all zero, so plain truncation would read 0 where clamping gives
  // INT_MAX. The 'str' row is a string whose text is NULL: it exists, but reads as empty.
  RawDb(path_).exec(
      "INSERT INTO profile VALUES"
      "('big', 0, 1099511627776, NULL), ('small', 0, -1099511627776, NULL),"
      "('max64', 0, 9223372036854775807, NULL), ('min64', 0, -9223372036854775808, NULL),"
      "('edge', 0, 2147483647, NULL), ('text', 0, '99999999999', NULL),"
      "('real', 0, 1e30, NULL), ('null', 0, NULL, NULL), ('str', 1, 5, NULL)");
  auto store = open();
  const std::pair<const char*, int> cases[] = {
      {"big", INT_MAX},   {"small", INT_MIN}, {"max64", INT_MAX},
      {"min64", INT_MIN}, {"edge", INT_MAX},  {"text", INT_MAX},
      {"real", INT_MAX},  {"null", 0},        {"str", 0},
  };
  for (const auto& [key, expected] : cases) EXPECT_EQ(store->getInt(key), expected) << key;
  EXPECT_TRUE(store->has("str"));
  EXPECT_EQ(store->getString("str"), "");
}

TEST_F(SqliteStoreTest, QuotesAndSqlInKeysAndValuesRoundTrip) {
  // The explicit length of 10 keeps the zero byte and what follows it; built from a plain C
  // string, that text would end at "nul". The last entry makes the empty string a key too.
  const std::string texts[] = {
      "it's",
      "\"double\"",
      "'); DROP TABLE profile; --",
      "x' OR '1'='1",
      "?1 ?2 :name @v $v",
      std::string("nul\0inside", 10),
      "ünïcødé ✓",
      "",
  };
  {
    auto store = open();
    int n = 0;
    for (const std::string& text : texts) {
      store->setString(text, text);
      // The "n" prefix gives each text a second, integer key beside its string key; the numbers
      // run from 1 to 8 and are counted again in the same order when read back.
      store->setInt("n" + text, ++n);
    }
  }
  auto store = open();
  int n = 0;
  for (const std::string& text : texts) {
    EXPECT_EQ(store->getString(text), text);
    EXPECT_EQ(store->getInt("n" + text), ++n) << text;
  }
  EXPECT_EQ(errorLines(), 0u);
}

// A profile with enough rows to span many pages, closed cleanly.
std::string makeLargeProfile(const std::string& path, Log& log) {
  {
    auto store = SqliteStore::open(path, log);
    // 400 values of 200 bytes are 80,000 bytes before keys and overhead, about 20 pages of 4096,
    // so the damage below has pages beyond the first to hit.
    for (int i = 0; i < 400; ++i)
      store->setString("key" + std::to_string(i), std::string(200, 'v'));
  }
  return readFile(path);
}

TEST_F(SqliteStoreTest, DamagedFileIsKeptAsideAndAFreshProfileStarts) {
  struct Case {
    const char* name;
    std::function<void(const std::string& path, Log& log)> damage;
  };
  const Case cases[] = {
      {"garbage",
       [](const std::string& path, Log&) { writeFile(path, std::string(5000, 'g') + "\n"); }},
      {"truncated",
       [](const std::string& path, Log& log) {
         const std::string bytes = makeLargeProfile(path, log);
         writeFile(path, bytes.substr(0, bytes.size() / 2));
       }},
      {"scribbled",
       [](const std::string& path, Log& log) {
         std::string bytes = makeLargeProfile(path, log);
         // With 4096-byte pages this overwrites pages 2 and 3 from byte 4104 to 12287. Page 1,
         // with the file header and schema, stays intact, as do the first 8 bytes of page 2, so
         // the file still looks like a database until its contents are checked.
         for (size_t i = 4096 + 8; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(i * 37);
         writeFile(path, bytes);
       }},
      {"other table",
       [](const std::string& path, Log&) {
         // A healthy database whose table has the right name but other columns.
         RawDb(path).exec(
             "CREATE TABLE profile(name TEXT, score INTEGER); INSERT INTO profile VALUES('a', 1)");
       }},
      {"key not unique",
       [](const std::string& path, Log&) {
         // The columns match, but nothing makes key unique, so the table could hold one key twice.
         RawDb(path).exec(
             "CREATE TABLE profile(key TEXT, kind INTEGER, ivalue INTEGER, svalue TEXT);"
             "INSERT INTO profile VALUES('a', 0, 1, NULL)");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_ / "saves");
    fs::create_directories(dir_ / "saves");
    c.damage(path_, log_);
    const std::string original = readFile(path_);
    // Building the large profile used the same log; clearing it leaves only the lines from the
    // open under test.
    log_.clear();

    auto store = open();
    EXPECT_TRUE(store->saving());
    EXPECT_FALSE(store->has("key1"));
    EXPECT_FALSE(store->has("a"));
    const auto kept = keptFiles();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(readFile(kept[0]) == original) << "kept exactly as found";
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_EQ(errorLines(), 1u);
    EXPECT_TRUE(log_.contains(kept[0].string())) << log_.lines()[0].text;
    EXPECT_TRUE(log_.contains("started a fresh profile"));

    store->setInt("fresh", 1);
    // Closing first lets the next open own the file; the unchanged line count then shows that the
    // fresh profile is accepted as sound.
    store.reset();
    EXPECT_EQ(open()->getInt("fresh"), 1);
    EXPECT_EQ(log_.lines().size(), 1u);
  }
}

TEST_F(SqliteStoreTest, EachDamagedFileKeepsItsOwnNameAndItsWal) {
  fs::create_directories(dir_ / "saves");
  writeFile(path_, "first garbage");
  writeFile(path_ + "-wal", "first wal");
  open();
  writeFile(path_, "second garbage");
  open();
  // Directory order is unspecified, so the contents are sorted for comparison and the first file
  // is found by what it holds.
  const auto kept = keptFiles();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_NE(kept[0], kept[1]);
  std::vector<std::string> contents = {readFile(kept[0]), readFile(kept[1])};
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first garbage", "second garbage"}));
  const fs::path first = readFile(kept[0]) == "first garbage" ? kept[0] : kept[1];
  EXPECT_EQ(readFile(first.string() + "-wal"), "first wal");
  EXPECT_EQ(errorLines(), 2u);
}

TEST_F(SqliteStoreTest, ProfileInUseOrUnreachableIsLeftAlone) {
  open()->setInt("a", 1);
  {
    RawDb other(path_);
    // In exclusive locking mode the connection keeps its lock after COMMIT until it closes, so the
    // store cannot even read the profile. The 2 written here must survive, which the open after
    // this block checks.
    other.exec(
        "PRAGMA locking_mode=EXCLUSIVE; BEGIN IMMEDIATE; UPDATE profile SET ivalue = 2; COMMIT");
    auto store = open();
    EXPECT_FALSE(store->saving());
    EXPECT_EQ(errorLines(), 1u);
    EXPECT_TRUE(log_.contains("cannot use"));
    store->setInt("b", 1);
    store->commit();
    EXPECT_EQ(store->getInt("b"), 1) << "the session still plays from memory";
  }
  EXPECT_TRUE(keptFiles().empty());
  EXPECT_EQ(open()->getInt("a"), 2);

  log_.clear();
  // A plain file stands where the profile's folder should be, so the folder cannot be created.
  writeFile(dir_ / "file", "not a folder");
  auto store = SqliteStore::open((dir_ / "file" / "profile.db").string(), log_);
  EXPECT_FALSE(store->saving());
  EXPECT_EQ(errorLines(), 1u);
  EXPECT_EQ(readFile(dir_ / "file"), "not a folder");
}

// A header write version past 2 lets SQLite read the file but never write it.
TEST_F(SqliteStoreTest, AProfileThatRefusesWritesIsSaidOnceAndNotRetried) {
  open()->setInt("a", 1);
  std::string bytes = readFile(path_);
  bytes[18] = 3;
  writeFile(path_, bytes);
  auto store = open();
  EXPECT_FALSE(store->saving());
  EXPECT_EQ(store->getInt("a"), 1) << "the session plays on from what the file holds";
  store->setInt("b", 2);
  store->commit();
  // Destruction would normally commit what is pending; here it must neither add a second error
  // line nor change a byte of the file.
  store.reset();
  ASSERT_EQ(errorLines(), 1u);
  EXPECT_TRUE(log_.contains("newer SQLite")) << log_.lines()[0].text;
  EXPECT_FALSE(log_.contains("tried again"));
  EXPECT_TRUE(readFile(path_) == bytes);
}

}  // namespace
}  // namespace engine
