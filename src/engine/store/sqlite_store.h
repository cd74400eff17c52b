#pragma once
// The profile as one SQLite file. Everything is read into memory at open;
// commit() writes the frame's dirty keys in one transaction. WAL with
// synchronous=NORMAL makes a commit cheap and all-or-nothing; automatic
// checkpoints are off because one can stall a frame for 10 ms or more, so
// checkpoint() runs at scene loads and at exit. A commit waits for the disk
// (synchronous=FULL for that one) when a purchase or payout asks for it, and
// once every kSyncEverySeconds, so a power cut loses at most that much
// progress and never a purchase. One copy of the game at a
// time saves to a profile: it holds an flock on <path>.lock, which the
// system lets go when the process ends however it ends.
#include <memory>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/store/memory_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStore : public MemoryStore {
 public:
  static constexpr double kSyncEverySeconds = 10;
  // Seconds on a steady clock; tests give their own.
  using Seconds = double (*)();

  // Never fails. A file that is not a database, is damaged or holds a table of
  // another shape is kept aside (see keepDamagedFile) and a fresh profile
  // starts, with one error line in the log. A file that cannot be opened or
  // written (permissions, a folder in its place, read-only, in use elsewhere,
  // no room) is left untouched and the store works from memory for this
  // session (from what a read-only file holds), saying so in one line. So
  // does a profile another running copy of the game holds: this copy plays
  // on what the file held, and saves nothing. The log must outlive the store.
  static std::unique_ptr<SqliteStore> open(const std::string& path, Log& log,
                                           Seconds seconds = nullptr);
  // Commits what is pending, then checkpoints.
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  // Erases and checkpoints, so the erase is on the disk and not only in the WAL.
  void eraseAll() override;
  void checkpoint() override;
  void requireDurableCommit() override { durableNext_ = true; }

  const std::string& path() const { return path_; }
  // False when this session keeps the profile in memory only.
  bool saving() const { return db_ != nullptr; }

 protected:
  bool persist(const Batch& batch) override;

 private:
  struct DbCloser {
    void operator()(sqlite3* db) const;
  };
  struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
  struct Failure {
    int code = 0;  // 0: none
    std::string message;
  };
  // The flock of the copy that saves; closing the file lets it go.
  struct LockFile {
    int fd = -1;
    LockFile() = default;
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;
    ~LockFile();
  };

  SqliteStore(std::string path, Log& log, Seconds seconds);
  Failure connect();
  bool persistBatch(const Batch& batch);
  // False when another process holds the lock; a lock file that cannot be
  // made (a read-only folder) locks nothing and is no reason not to save.
  bool lock();
  // Reads the file into memory without writing to it.
  void readCopy();
  Failure prepare(Statement& statement, const char* sql);
  void disconnect();
  bool step(const Statement& statement, const char* stage);
  void reportOnce(const char* stage, int code, const char* message);

  std::string path_;
  Log& log_;
  Seconds seconds_;
  double lastSync_ = 0;
  bool durableNext_ = false;
  std::set<std::string> reported_;  // stage and primary code of each failure logged
  // Before the connection, so the lock is let go only once the file is closed.
  LockFile lock_;
  // Statements are declared after the connection so they are finalized first.
  std::unique_ptr<sqlite3, DbCloser> db_;
  Statement begin_, commit_, rollback_, upsert_, deleteAll_, checkpoint_, syncFull_, syncNormal_;
};

}  // namespace engine
