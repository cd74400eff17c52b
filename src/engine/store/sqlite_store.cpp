#include "engine/store/sqlite_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/store/damaged_file.h"

namespace engine {

namespace {

constexpr int kKindInt = 0;
constexpr int kKindString = 1;
// Waiting this long at open rides over another program's short write; a commit never waits.
constexpr int kOpenBusyMs = 250;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS profile(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
    "ivalue INTEGER, svalue TEXT) WITHOUT ROWID";
constexpr const char* kSelect = "SELECT key, kind, ivalue, svalue FROM profile";
constexpr const char* kUpsert =
    "INSERT INTO profile(key, kind, ivalue, svalue) VALUES(?1, ?2, ?3, ?4) ON CONFLICT(key) DO "
    "UPDATE SET kind = excluded.kind, ivalue = excluded.ivalue, svalue = excluded.svalue";

// Only a file SQLite reads as corrupt or as no database at all is damage, to
// be moved aside. A file it cannot open or write (permissions, a folder in its
// place, a read-only file, busy, no room, an I/O error) stays as it is.
bool isDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// True when path may be written, or does not exist.
bool writable(const std::string& path) {
  return access(path.c_str(), W_OK) == 0 || errno == ENOENT;
}

// The player may have edited the file: out-of-range integers saturate.
int clampToInt(sqlite3_int64 value) {
  return static_cast<int>(std::clamp<sqlite3_int64>(value, INT_MIN, INT_MAX));
}

std::string columnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  if (!text) return {};
  return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// integrity_check lists its problems one a line under a "*** in database main
// ***" heading; the first problem is enough for a line of the log.
std::string firstProblem(const std::string& verdict) {
  std::string_view rest = verdict;
  if (rest.starts_with("***") && rest.find('\n') != std::string_view::npos)
    rest.remove_prefix(rest.find('\n') + 1);
  return "integrity check: " + std::string(rest.substr(0, rest.find('\n')));
}

double steadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void SqliteStore::DbCloser::operator()(sqlite3* db) const {
  sqlite3_close_v2(db);
}

void SqliteStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

SqliteStore::SqliteStore(std::string path, Log& log, Seconds seconds)
    : path_(std::move(path)), log_(log), seconds_(seconds ? seconds : &steadySeconds) {
  lastSync_ = seconds_();
}

SqliteStore::LockFile::~LockFile() {
  if (fd >= 0) ::close(fd);
}

bool SqliteStore::lock() {
  const std::string file = path_ + ".lock";
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return true;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    ::close(fd);
    return !held;
  }
  lock_.fd = fd;
  return true;
}

void SqliteStore::readCopy() {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  std::unique_ptr<sqlite3, DbCloser> db(raw);
  if (rc != SQLITE_OK) return;
  sqlite3_busy_timeout(raw, kOpenBusyMs);
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(raw, kSelect, -1, &select, nullptr) != SQLITE_OK) return;
  const Statement owned(select);
  while (sqlite3_step(select) == SQLITE_ROW) {
    Entry entry;
    if (sqlite3_column_int64(select, 1) == kKindString) {
      entry.kind = Kind::String;
      entry.svalue = columnText(select, 3);
    } else {
      entry.ivalue = clampToInt(sqlite3_column_int64(select, 2));
    }
    restore(columnText(select, 0), std::move(entry));
  }
}

SqliteStore::~SqliteStore() {
  commit();
  checkpoint();
}

std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& path, Log& log, Seconds seconds) {
  namespace fs = std::filesystem;
  std::unique_ptr<SqliteStore> store(new SqliteStore(path, log, seconds));
  std::error_code ec;
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);

  const std::string unsaved = "; this session's progress will not be saved";
  if (!store->lock()) {
    store->readCopy();
    log.error("profile: " + path + " is in use by another copy of the game; this copy plays on" +
              " what the file holds" + unsaved);
    return store;
  }
  const std::string wal = path + "-wal", shm = path + "-shm";
  const bool hadWal = fs::exists(wal, ec), hadShm = fs::exists(shm, ec);
  const Failure failure = store->connect();
  if (!failure.code) return store;
  store->disconnect();
  if (!isDamage(failure.code) || !fs::exists(path, ec)) {
    // SQLite makes a -wal and a -shm beside a WAL file it reads. Those made
    // here go again: left with the file's mode, a read-only pair would refuse
    // writes even once the player mends the file. A -wal with frames stays.
    if (!hadWal && fs::file_size(wal, ec) == 0 && !ec) fs::remove(wal, ec);
    if (!hadShm) fs::remove(shm, ec);
    const std::string untouched = fs::exists(path, ec) ? "; the file is left as it was" : "";
    log.error("profile: cannot use " + path + " (" + failure.message + ")" + untouched + unsaved);
    return store;
  }
  const std::string damaged = "profile: " + path + " is damaged (" + failure.message + ")";
  const std::string kept = keepDamagedFile(path, ec);
  if (ec) {
    log.error(damaged + " and could not be moved aside (" + ec.message() +
              "); the file is left as it was" + unsaved);
    return store;
  }
  const Failure fresh = store->connect();
  if (fresh.code) {
    store->disconnect();
    log.error(damaged + "; kept it as " + kept + " but cannot start a fresh profile (" +
              fresh.message + ")" + unsaved);
    return store;
  }
  log.error(damaged + "; kept it as " + kept +
            " and started a fresh profile; this session's progress will be saved");
  return store;
}

SqliteStore::Failure SqliteStore::connect() {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db_.reset(db);
  if (rc != SQLITE_OK) return {rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
  sqlite3_busy_timeout(db, kOpenBusyMs);
  // Until the file has passed its checks nothing may write to it, and closing
  // must not fold or delete its WAL: a damaged profile is kept whole, as found.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  Statement check;
  if (Failure f = prepare(check, "PRAGMA integrity_check"); f.code) return f;
  rc = sqlite3_step(check.get());
  if (rc != SQLITE_ROW) return {rc, sqlite3_errmsg(db)};
  if (std::string verdict = columnText(check.get(), 0); verdict != "ok")
    return {SQLITE_CORRUPT, firstProblem(verdict)};
  if (Failure f = prepare(check, "SELECT 1 FROM sqlite_master WHERE name = 'profile'"); f.code)
    return f;
  rc = sqlite3_step(check.get());
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) return {rc, sqlite3_errmsg(db)};
  // A table of another shape fails to prepare these: a missing column, or a
  // key that is not the primary key. That file holds no profile of ours.
  if (rc == SQLITE_ROW) {
    const std::pair<Statement*, const char*> shaped[] = {{&upsert_, kUpsert}, {&check, kSelect}};
    for (const auto& [statement, sql] : shaped)
      if (Failure f = prepare(*statement, sql); f.code)
        return {SQLITE_CORRUPT, "its profile table has another shape: " + f.message};
  }
  check.reset();

  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
                          "PRAGMA wal_autocheckpoint=0", kSchema}) {
    rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return {rc, sqlite3_errmsg(db)};
  }
  Statement select;
  const std::pair<Statement*, const char*> statements[] = {
      {&select, kSelect},
      {&upsert_, kUpsert},
      {&deleteAll_, "DELETE FROM profile"},
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
      {&checkpoint_, "PRAGMA wal_checkpoint(TRUNCATE)"},
      {&syncFull_, "PRAGMA synchronous=FULL"},
      {&syncNormal_, "PRAGMA synchronous=NORMAL"},
  };
  for (const auto& [statement, sql] : statements)
    if (Failure f = prepare(*statement, sql); f.code) return f;

  std::vector<std::pair<std::string, Entry>> rows;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    Entry entry;
    if (sqlite3_column_int64(select.get(), 1) == kKindString) {
      entry.kind = Kind::String;
      entry.svalue = columnText(select.get(), 3);
    } else {
      entry.ivalue = clampToInt(sqlite3_column_int64(select.get(), 2));
    }
    rows.emplace_back(columnText(select.get(), 0), std::move(entry));
  }
  if (rc != SQLITE_DONE) return {rc, sqlite3_errmsg(db)};
  for (auto& [key, entry] : rows) restore(std::move(key), std::move(entry));
  // A file opened read-only, or whose header asks for a newer SQLite to write
  // it, refuses every write: better said once now than at each commit. The
  // session plays on from what it holds.
  rc = sqlite3_exec(db, "BEGIN IMMEDIATE; DELETE FROM profile WHERE 0", nullptr, nullptr, nullptr);
  const bool readOnly = (rc & 0xff) == SQLITE_READONLY;
  if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  if (readOnly)
    return {rc, !writable(path_)            ? "the file is read-only"
                : !writable(path_ + "-wal") ? "its -wal file is read-only"
                                            : "its header asks for a newer SQLite to write it"};
  sqlite3_busy_timeout(db, 0);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return {};
}

SqliteStore::Failure SqliteStore::prepare(Statement& statement, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  statement.reset(raw);
  if (rc != SQLITE_OK) return {rc, sqlite3_errmsg(db_.get())};
  return {};
}

void SqliteStore::disconnect() {
  for (Statement* statement : {&begin_, &commit_, &rollback_, &upsert_, &deleteAll_, &checkpoint_,
                               &syncFull_, &syncNormal_})
    statement->reset();
  db_.reset();
}

bool SqliteStore::persist(const Batch& batch) {
  if (!db_) return false;
  const double now = seconds_();
  const bool durable = durableNext_ || now - lastSync_ >= kSyncEverySeconds;
  if (durable && step(syncFull_, "sync")) {
    const bool ok = persistBatch(batch);
    step(syncNormal_, "sync");
    if (ok) {
      durableNext_ = false;
      lastSync_ = now;
    }
    return ok;
  }
  return persistBatch(batch);
}

bool SqliteStore::persistBatch(const Batch& batch) {
  if (!step(begin_, "begin")) return false;
  bool ok = !batch.eraseFirst || step(deleteAll_, "erase");
  sqlite3_stmt* upsert = upsert_.get();
  for (size_t i = 0; ok && i < batch.changes.size(); ++i) {
    const std::string_view key = batch.changes[i].key;
    const Entry& entry = *batch.changes[i].entry;
    sqlite3_bind_text64(upsert, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (entry.kind == Kind::String) {
      sqlite3_bind_int(upsert, 2, kKindString);
      sqlite3_bind_null(upsert, 3);
      sqlite3_bind_text64(upsert, 4, entry.svalue.data(), entry.svalue.size(), SQLITE_STATIC,
                          SQLITE_UTF8);
    } else {
      sqlite3_bind_int(upsert, 2, kKindInt);
      sqlite3_bind_int(upsert, 3, entry.ivalue);
      sqlite3_bind_null(upsert, 4);
    }
    ok = step(upsert_, "write");
  }
  ok = ok && step(commit_, "commit");
  if (!ok && !sqlite3_get_autocommit(db_.get())) step(rollback_, "rollback");
  return ok;
}

void SqliteStore::eraseAll() {
  MemoryStore::eraseAll();
  checkpoint();
}

void SqliteStore::checkpoint() {
  // A checkpoint syncs the log and then the file.
  if (db_ && step(checkpoint_, "checkpoint")) lastSync_ = seconds_();
}

bool SqliteStore::step(const Statement& statement, const char* stage) {
  const int rc = sqlite3_step(statement.get());
  const bool ok = rc == SQLITE_ROW || rc == SQLITE_DONE;
  if (!ok) reportOnce(stage, rc, sqlite3_errmsg(db_.get()));
  sqlite3_reset(statement.get());
  return ok;
}

void SqliteStore::reportOnce(const char* stage, int code, const char* message) {
  if (!reported_.insert(std::string(stage) + ":" + std::to_string(code & 0xff)).second) return;
  log_.error("profile: " + std::string(stage) + " failed on " + path_ + " (" + message +
             "); the changes stay in memory and will be tried again");
}

}  // namespace engine
