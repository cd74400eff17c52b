// The shipped executable on damaged and unusable profiles: what it prints,
// its exit status, what becomes of the player's file, and whether progress is
// kept afterwards. Damage (SQLite reads the file as corrupt or as no
// database) is kept aside byte for byte and a fresh profile is saved; a file
// that merely cannot be opened or written is left untouched and the session
// plays from memory.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/sqlite_store.h"
#include "support/file_bytes.h"
#include "support/game_process.h"
#include "support/mounts.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using support::readFile;
using support::writeFile;

// The status starts at -1, so a run that was never filled in cannot pass for a clean exit of 0.
struct ProfileRun {
  int status = -1;
  std::vector<std::string> profileLines;  // what the game said about the profile
};

// A short headless run of the game on that profile.
ProfileRun runGame(const fs::path& profile) {
  // Three frames are enough to open the profile and save to it, and the fixed seed keeps the runs
  // alike.
  const support::GameRun run = support::runGame(
      {"--headless", "--frames", "3", "--seed", "1", "--profile", profile.string()});
  ProfileRun out{run.status, {}};
  // Other messages on the error stream are dropped here, so the counts in the test concern the
  // profile alone.
  for (const std::string& line : run.errorLines)
    if (line.starts_with("profile:")) out.profileLines.push_back(line);
  return out;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The outcome the game must reach: Usable prints no profile line, while Damaged and Unusable print
// exactly one each, with different promises about the file and about saving.
enum class Verdict { Usable, Damaged, Unusable };

// Declared early because Case holds functions that take the fixture, while the fixture is itself
// parameterised by Case.
class ProfileFaults;

struct Case {
  const char* name;
  Verdict verdict;
  int gold;  // the player's "gold" once the fault is gone; 0: a fresh profile
  // Puts the fault over the good profile; false (with the reason) when this machine cannot.
  std::function<bool(ProfileFaults& t, std::string& why)> make;
  // Takes the fault away again, so that the second run can use the profile. The test calls it only
  // for Unusable cases; the others keep this empty default.
  std::function<void(ProfileFaults& t)> undo = [](ProfileFaults&) {};
};

// GoogleTest finds this by argument lookup and prints the case's name; otherwise it would show the
// raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class ProfileFaults : public ::testing::TestWithParam<Case> {
 public:
  // The folder is removed after this, once it can be written again.
  ~ProfileFaults() override {
    // The mounts go first, because permissions cannot be changed through a read-only mount. The
    // error code keeps a missing folder from throwing out of a destructor.
    mounts_.clear();
    std::error_code ec;
    fs::permissions(folder(), fs::perms::owner_all, fs::perm_options::add, ec);
  }

  fs::path folder() const { return dir_ / "saves"; }
  fs::path path() const { return folder() / "profile.db"; }

  // A profile the game made, with "gold" set to 1234 and enough rows to span pages.
  void makeGoodProfile() {
    // The same release as in the destructor, so that remove_all below is able to clear the folder.
    // The error is ignored because on a first call the folder does not exist yet.
    mounts_.clear();
    std::error_code ec;
    fs::permissions(folder(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(folder());
    fs::create_directories(folder());
    // The game itself creates the file, so the schema and the first-start values are its own and
    // not a copy kept in this test.
    ASSERT_EQ(runGame(path()).status, 0);
    engine::Log log;
    auto store = engine::SqliteStore::open(path().string(), log);
    store->setInt("gold", 1234);
    // 300 rows of 200 characters are about 60,000 bytes, so cutting the file in half or flipping
    // bytes past offset 4096 hits real content.
    for (int i = 0; i < 300; ++i)
      store->setString("note" + std::to_string(i), std::string(200, 'n'));
  }

  // Opens the file anew for each read, so the answer comes from what the game process left on
  // disk.
  int readInt(const char* key) {
    engine::Log log;
    return engine::SqliteStore::open(path().string(), log)->getInt(key);
  }

  // Lists the databases set aside under a ".damaged-" name. Their -wal and -shm companions are
  // skipped, so one damaged profile counts as one file even if those were moved along with it.
  std::vector<fs::path> keptFiles() const {
    std::vector<fs::path> kept;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder(), ec))
      if (contains(entry.path().filename().string(), ".damaged-") &&
          !contains(entry.path().filename().string(), "-wal") &&
          !contains(entry.path().filename().string(), "-shm"))
        kept.push_back(entry.path());
    return kept;
  }

  std::vector<std::string> listing() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder()))
      names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting lets the lists from before and after a run be
    // compared with ==.
    std::sort(names.begin(), names.end());
    return names;
  }

  // Makes path read-only, even for root; false (with the reason) when this machine cannot.
  bool readOnly(const fs::path& target, std::string& why) {
    // For an ordinary user, clearing the write bits is enough. Root ignores those bits, so there
    // the target has to be covered by a read-only mount.
    if (!support::runningAsRoot()) {
      fs::permissions(target,
                      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                      fs::perm_options::remove);
      return true;
    }
    support::Mount m = support::Mount::readOnly(target);
    why = m.why();
    if (m) mounts_.push_back(std::make_unique<support::Mount>(std::move(m)));
    // makeGoodProfile emptied the list, so it holds something now only if this mount worked.
    return !mounts_.empty();
  }
  void writable(const fs::path& target) {
    // The mount has to go before the permission change, which would fail, and throw, on a
    // read-only mount.
    mounts_.clear();
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
  }

  // Members are destroyed in reverse order, so the folder outlives the mounts placed inside it.
  // Keep this order.
  support::TempFolder dir_{"tf-profile-faults"};
  std::vector<std::unique_ptr<support::Mount>> mounts_;
};

// Each row names a fault, the expected verdict, the gold to find afterwards, how to make the fault
// and, where needed, how to undo it. The empty file is Usable with gold 0 because SQLite takes a
// file of no bytes as a new, empty database.
std::vector<Case> faultCases() {
  return {
      {"empty file", Verdict::Usable, 0,
       [](ProfileFaults& t, std::string&) { return writeFile(t.path(), ""), true; }},
      {"truncated", Verdict::Damaged, 0,
       [](ProfileFaults& t, std::string&) {
         const std::string bytes = readFile(t.path());
         writeFile(t.path(), bytes.substr(0, bytes.size() / 2));
         return true;
       }},
      {"flipped bytes", Verdict::Damaged, 0,
       [](ProfileFaults& t, std::string&) {
         std::string bytes = readFile(t.path());
         // Flips bytes 4104 to 12287. The SQLite header at the start of the file stays whole, so
         // the damage shows only when later pages are read.
         for (size_t i = 4096 + 8; i < 3 * 4096 && i < bytes.size(); ++i) bytes[i] ^= 0x5a;
         writeFile(t.path(), bytes);
         return true;
       }},
      {"text file", Verdict::Damaged, 0,
       [](ProfileFaults& t, std::string&) {
         return writeFile(t.path(), "gold=99999\nwins=12\n"), true;
       }},
      {"foreign schema", Verdict::Damaged, 0,
       [](ProfileFaults& t, std::string&) {
         // The old file must go first: it already has a table called profile, and CREATE TABLE
         // would fail on it. The result is a sound SQLite database whose table has the wrong
         // columns.
         fs::remove(t.path());
         sqlite3* db = nullptr;
         sqlite3_open(t.path().c_str(), &db);
         sqlite3_exec(db,
                      "CREATE TABLE profile(name TEXT, score INTEGER);"
                      "INSERT INTO profile VALUES('gold', 1234)",
                      nullptr, nullptr, nullptr);
         sqlite3_close(db);
         return true;
       }},
      {"stray wal", Verdict::Usable, 1234,
       [](ProfileFaults& t, std::string&) {
         std::string noise(5000, '\0');
         // The bytes run 7, 138, 13 and so on, which is no valid WAL header, so SQLite ignores the
         // file and the gold in the main file still counts.
         for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>(i * 131 + 7);
         writeFile(t.path().string() + "-wal", noise);
         return true;
       }},
      {"directory in its place", Verdict::Unusable, 0,
       [](ProfileFaults& t, std::string&) {
         fs::remove(t.path());
         fs::create_directories(t.path());
         // Gives the test some content to compare, since a directory has no bytes of its own to
         // read.
         writeFile(t.path() / "inside", "kept");
         return true;
       },
       [](ProfileFaults& t) { fs::remove_all(t.path()); }},
      {"read-only file", Verdict::Unusable, 1234,
       [](ProfileFaults& t, std::string& why) { return t.readOnly(t.path(), why); },
       [](ProfileFaults& t) { t.writable(t.path()); }},
      {"unreadable file", Verdict::Unusable, 1234,
       [](ProfileFaults& t, std::string& why) {
         // Set before the check, but shown only when false is returned and the test is skipped.
         why =
             "root reads a file of any mode (the same refusal to open is met by the directory and "
             "unwritable-folder cases)";
         if (support::runningAsRoot()) return false;
         fs::permissions(t.path(), fs::perms::none);
         return true;
       },
       [](ProfileFaults& t) {
         fs::permissions(t.path(), fs::perms::owner_read | fs::perms::owner_write);
       }},
      {"read-only wal holding the last progress", Verdict::Unusable, 4321,
       [](ProfileFaults& t, std::string& why) {
         sqlite3* db = nullptr;
         sqlite3_open(t.path().c_str(), &db);
         // Without this switch, closing the last connection would copy the log into the main file
         // and delete it. With it, the 4321 stays in the -wal file alone, so a game that dropped
         // that file would lose the newest gold.
         sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
         sqlite3_exec(db, "UPDATE profile SET ivalue = 4321 WHERE key = 'gold'", nullptr, nullptr,
                      nullptr);
         sqlite3_close(db);
         return t.readOnly(t.path().string() + "-wal", why);
       },
       [](ProfileFaults& t) { t.writable(t.path().string() + "-wal"); }},
      {"unwritable folder", Verdict::Unusable, 1234,
       [](ProfileFaults& t, std::string& why) { return t.readOnly(t.folder(), why); },
       [](ProfileFaults& t) { t.writable(t.folder()); }},
      {"unknown write version", Verdict::Unusable, 1234,
       [](ProfileFaults& t, std::string&) {
         // Only the write version changes. The read version in the next byte still fits, so SQLite
         // can read the file but refuses to write to it.
         std::string bytes = readFile(t.path());
         bytes[18] = 3;  // the header's write version: only 1 and 2 exist
         writeFile(t.path(), bytes);
         return true;
       },
       [](ProfileFaults& t) {
         std::string bytes = readFile(t.path());
         // 2 stands for write-ahead logging, the mode the file was in before.
         bytes[18] = 2;
         writeFile(t.path(), bytes);
       }},
  };
}

// Makes a good profile, puts the fault over it, notes what is on disk, runs the game and checks
// the verdict. A second run then shows that the profile in place afterwards opens without a word
// and holds progress.
TEST_P(ProfileFaults, SaysOneLineAndLosesNothing) {
  const Case& c = GetParam();
  makeGoodProfile();
  if (std::string why; !c.make(*this, why)) GTEST_SKIP() << "this machine cannot make it: " << why;
  // These notes are taken after the fault is made and before the game runs, so any later
  // difference is the game's doing.
  const bool isFolder = fs::is_directory(path());
  const std::string before = isFolder ? readFile(path() / "inside") : readFile(path());
  const std::string walBefore = readFile(path().string() + "-wal");
  const std::string shown = path().string();
  const std::vector<std::string> listed = listing();
  ProfileRun run = runGame(path());
  EXPECT_EQ(run.status, 0);
  switch (c.verdict) {
    case Verdict::Usable:
      EXPECT_TRUE(run.profileLines.empty()) << joined(run.profileLines);
      break;
    case Verdict::Damaged: {
      // An ASSERT, because the next line reads element 0.
      ASSERT_EQ(run.profileLines.size(), 1u);
      const std::string& line = run.profileLines[0];
      EXPECT_TRUE(contains(line, shown + " is damaged")) << line;
      EXPECT_TRUE(contains(line, "kept it as " + shown + ".damaged-")) << line;
      EXPECT_TRUE(contains(line, "this session's progress will be saved")) << line;
      const auto kept = keptFiles();
      ASSERT_EQ(kept.size(), 1u);
      // Compared inside EXPECT_TRUE so that a failure does not print two whole binary files.
      EXPECT_TRUE(readFile(kept[0]) == before) << "kept byte for byte";
      EXPECT_EQ(readInt("firstStart"), 1) << "the fresh profile holds this session's progress";
      break;
    }
    case Verdict::Unusable: {
      ASSERT_EQ(run.profileLines.size(), 1u);
      const std::string& line = run.profileLines[0];
      EXPECT_TRUE(contains(line, "cannot use " + shown)) << line;
      EXPECT_TRUE(contains(line, "the file is left as it was")) << line;
      EXPECT_TRUE(contains(line, "this session's progress will not be saved")) << line;
      // Catches renamed files as well as new ones, such as a -wal or -shm file left behind.
      EXPECT_EQ(listing(), listed) << "nothing renamed, nothing left beside it";
      EXPECT_EQ(fs::is_directory(path()), isFolder);
      EXPECT_TRUE((isFolder ? readFile(path() / "inside") : readFile(path())) == before)
          << "left untouched";
      EXPECT_TRUE(readFile(path().string() + "-wal") == walBefore);
      // Must follow the checks above, as it changes the very file they compare.
      c.undo(*this);
      break;
    }
  }

  // For a damaged profile this run meets the fresh file made by the first one; for an unusable one
  // it meets the player's own file with the fault gone. Neither may cause a message.
  run = runGame(path());
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.profileLines.empty()) << joined(run.profileLines);
  EXPECT_EQ(readInt("firstStart"), 1);
  // 0 means that no old gold can be expected, as with a damaged file or the directory that undo
  // removed.
  if (c.gold) {
    EXPECT_EQ(readInt("gold"), c.gold) << "the player's progress is still there";
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ProfileFaults, ::testing::ValuesIn(faultCases()),
                         [](const ::testing::TestParamInfo<Case>& param) {
                           // Test names may hold only letters, digits and underscores, so
                           // "read-only file" becomes "read_only_file". Two cases must not become
                           // equal this way.
                           std::string name = param.param.name;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

}  // namespace
