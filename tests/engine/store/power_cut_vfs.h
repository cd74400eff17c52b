#pragma once
// An SQLite VFS over the system's own ("unix") that behaves like a disk with
// a write cache: what was written since a file's last sync may be lost when
// the power goes. Registered as the default VFS while it lives. cutAfter(n)
// cuts the power at the n-th write or sync from then on: that call and every
// later one fails as a dead disk would. powerLost() then settles each file
// as a disk might after the cut: each sector written since the last sync
// keeps either its new bytes or its old ones, and a file that grew may lose
// its unsynced end.
#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace power_cut {

class Vfs {
 public:
  explicit Vfs(uint32_t seed);
  Vfs(const Vfs&) = delete;
  Vfs& operator=(const Vfs&) = delete;
  ~Vfs();

  void cutAfter(long writesAndSyncs) { left_ = writesAndSyncs; }
  bool cut() const { return left_ == 0; }
  // Settles the files after the cut (or at once) and powers the disk on again.
  void powerLost();
  // Writes and syncs seen since the last cutAfter.
  long operations() const { return operations_; }

  // Called by the VFS's files.
  bool tick();  // false once the power is gone
  void beforeWrite(const std::string& path, sqlite3_file* real, int64_t offset, int bytes);
  void synced(const std::string& path, sqlite3_file* real);
  void forget(const std::string& path) { unsynced_.erase(path); }

 private:
  struct Unsynced {
    int64_t syncedSize = 0;
    std::map<int64_t, std::vector<char>> oldSectors;  // by sector number
  };

  sqlite3_vfs vfs_{};
  sqlite3_vfs* real_ = nullptr;
  std::mt19937 random_;
  long left_ = -1;  // -1: no cut planned
  long operations_ = 0;
  std::map<std::string, Unsynced> unsynced_;
};

}  // namespace power_cut
