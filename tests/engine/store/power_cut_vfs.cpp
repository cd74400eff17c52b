/*
 * A SQLite VFS that stands in front of the unix one and can cut the power at a chosen write or
 * sync. Calls pass through to the real file, but each write first saves the old contents of the
 * sectors it touches, and a successful sync drops what was saved for that file. From the cut on,
 * writes, syncs, truncations and deletions fail while reads still work. Once the connections are
 * closed, powerLost uses the saved sectors to leave each file as a random mix of old and new, and
 * lets writing work again.
 */
#include "power_cut_vfs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace power_cut {
namespace {

constexpr int kSector = 4096;  // the unix VFS's sector: the unit a cut keeps or loses

// SQLite allocates this as one block of szOsFile bytes and knows it only as a sqlite3_file, so
// base has to stay the first member for the cast in self to hold.
struct File {
  sqlite3_file base;
  sqlite3_file* real;  // the unix VFS's file, allocated right after this one
  Vfs* vfs;
  std::string* path;
};

File& self(sqlite3_file* f) {
  return *reinterpret_cast<File*>(f);
}
Vfs& owner(sqlite3_vfs* v) {
  return *static_cast<Vfs*>(v->pAppData);
}

// Frees only the path; the block holding both file objects belongs to SQLite.
int xClose(sqlite3_file* f) {
  File& file = self(f);
  const int rc = file.real->pMethods ? file.real->pMethods->xClose(file.real) : SQLITE_OK;
  delete file.path;
  return rc;
}
int xRead(sqlite3_file* f, void* out, int n, sqlite3_int64 at) {
  return self(f).real->pMethods->xRead(self(f).real, out, n, at);
}
// The order matters: the old sectors must be read before the real write replaces them. The write
// on which the cut falls never reaches the file.
int xWrite(sqlite3_file* f, const void* in, int n, sqlite3_int64 at) {
  File& file = self(f);
  if (!file.vfs->tick()) return SQLITE_IOERR_WRITE;
  file.vfs->beforeWrite(*file.path, file.real, at, n);
  return file.real->pMethods->xWrite(file.real, in, n, at);
}
// Refused after the cut, but not counted by tick, so the position of a cut is measured in writes
// and syncs alone.
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
  File& file = self(f);
  if (file.vfs->cut()) return SQLITE_IOERR_TRUNCATE;
  return file.real->pMethods->xTruncate(file.real, size);
}
int xSync(sqlite3_file* f, int flags) {
  File& file = self(f);
  if (!file.vfs->tick()) return SQLITE_IOERR_FSYNC;
  const int rc = file.real->pMethods->xSync(file.real, flags);
  // Only a sync that succeeded makes the writes durable. After a failed one, or one stopped by the
  // cut, the saved sectors stay and powerLost may still bring them back.
  if (rc == SQLITE_OK) file.vfs->synced(*file.path, file.real);
  return rc;
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) {
  return self(f).real->pMethods->xFileSize(self(f).real, size);
}
int xLock(sqlite3_file* f, int level) {
  return self(f).real->pMethods->xLock(self(f).real, level);
}
int xUnlock(sqlite3_file* f, int level) {
  return self(f).real->pMethods->xUnlock(self(f).real, level);
}
int xCheckReservedLock(sqlite3_file* f, int* out) {
  return self(f).real->pMethods->xCheckReservedLock(self(f).real, out);
}
int xFileControl(sqlite3_file* f, int op, void* arg) {
  return self(f).real->pMethods->xFileControl(self(f).real, op, arg);
}
int xSectorSize(sqlite3_file*) {
  return kSector;
}
int xDeviceCharacteristics(sqlite3_file* f) {
  return self(f).real->pMethods->xDeviceCharacteristics(self(f).real);
}
// The shared-memory calls go straight to the unix VFS and count neither as writes nor as syncs.
int xShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return self(f).real->pMethods->xShmMap(self(f).real, page, size, extend, out);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return self(f).real->pMethods->xShmLock(self(f).real, offset, n, flags);
}
void xShmBarrier(sqlite3_file* f) {
  self(f).real->pMethods->xShmBarrier(self(f).real);
}
int xShmUnmap(sqlite3_file* f, int deleteFlag) {
  return self(f).real->pMethods->xShmUnmap(self(f).real, deleteFlag);
}
// No memory-mapped reads: every read goes through xRead.
int xFetch(sqlite3_file*, sqlite3_int64, int, void** out) {
  *out = nullptr;
  return SQLITE_OK;
}
// Nothing to release, since xFetch hands out no pages.
int xUnfetch(sqlite3_file*, sqlite3_int64, void*) {
  return SQLITE_OK;
}

// Version 3 of the table is the one that includes xFetch and xUnfetch, so both must be filled in.
const sqlite3_io_methods kMethods = {3,
                                     xClose,
                                     xRead,
                                     xWrite,
                                     xTruncate,
                                     xSync,
                                     xFileSize,
                                     xLock,
                                     xUnlock,
                                     xCheckReservedLock,
                                     xFileControl,
                                     xSectorSize,
                                     xDeviceCharacteristics,
                                     xShmMap,
                                     xShmLock,
                                     xShmBarrier,
                                     xShmUnmap,
                                     xFetch,
                                     xUnfetch};

int xOpen(sqlite3_vfs* v, const char* name, sqlite3_file* f, int flags, int* outFlags) {
  Vfs& vfs = owner(v);
  sqlite3_vfs* real = sqlite3_vfs_find("unix");
  File& file = self(f);
  // The space behind this File was reserved through szOsFile in the constructor.
  file.real = reinterpret_cast<sqlite3_file*>(&file + 1);
  file.vfs = &vfs;
  // SQLite passes a null name for temporary files.
  file.path = new std::string(name ? name : "");
  // SQLite calls xClose only when pMethods is set. It stays null until the real open succeeds,
  // which is why the failure branch has to free the path itself.
  file.base.pMethods = nullptr;
  const int rc = real->xOpen(real, name, file.real, flags, outFlags);
  if (rc != SQLITE_OK) {
    delete file.path;
    return rc;
  }
  file.base.pMethods = &kMethods;
  return SQLITE_OK;
}
int xDelete(sqlite3_vfs* v, const char* name, int syncDir) {
  // After the cut nothing may vanish from the disk, so powerLost finds the files that were there
  // at that moment.
  if (owner(v).cut()) return SQLITE_IOERR_DELETE;
  owner(v).forget(name);
  sqlite3_vfs* real = sqlite3_vfs_find("unix");
  return real->xDelete(real, name, syncDir);
}
int xAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
  sqlite3_vfs* real = sqlite3_vfs_find("unix");
  return real->xAccess(real, name, flags, out);
}
int xFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
  sqlite3_vfs* real = sqlite3_vfs_find("unix");
  return real->xFullPathname(real, name, n, out);
}
int xRandomness(sqlite3_vfs*, int n, char* out) {
  sqlite3_vfs* real = sqlite3_vfs_find("unix");
  return real->xRandomness(real, n, out);
}
int xSleep(sqlite3_vfs*, int micros) {
  sqlite3_vfs* real = sqlite3_vfs_find("unix");
  return real->xSleep(real, micros);
}
int xCurrentTime(sqlite3_vfs*, double* out) {
  sqlite3_vfs* real = sqlite3_vfs_find("unix");
  return real->xCurrentTime(real, out);
}
int xGetLastError(sqlite3_vfs*, int n, char* out) {
  sqlite3_vfs* real = sqlite3_vfs_find("unix");
  return real->xGetLastError(real, n, out);
}
int xCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
  sqlite3_vfs* real = sqlite3_vfs_find("unix");
  return real->xCurrentTimeInt64(real, out);
}

}  // namespace

Vfs::Vfs(uint32_t seed) : random_(seed) {
  real_ = sqlite3_vfs_find("unix");
  if (!real_) throw std::runtime_error("no unix VFS");
  vfs_.iVersion = 2;
  // Room for both objects in one allocation: this File first, the unix VFS's file right behind it.
  vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
  vfs_.mxPathname = real_->mxPathname;
  vfs_.zName = "power-cut";
  vfs_.pAppData = this;
  vfs_.xOpen = xOpen;
  vfs_.xDelete = xDelete;
  vfs_.xAccess = xAccess;
  vfs_.xFullPathname = xFullPathname;
  vfs_.xRandomness = xRandomness;
  vfs_.xSleep = xSleep;
  vfs_.xCurrentTime = xCurrentTime;
  vfs_.xGetLastError = xGetLastError;
  vfs_.xCurrentTimeInt64 = xCurrentTimeInt64;
  // The 1 makes this the default VFS, so a connection opened without naming one goes through it.
  // SQLite keeps the pointer, so the object must stay in place until the destructor unregisters
  // it.
  sqlite3_vfs_register(&vfs_, 1);
}

// Connections must be closed before this, as their open files still point here.
Vfs::~Vfs() {
  sqlite3_vfs_unregister(&vfs_);
}

// Counts one write or sync and says whether it may go ahead. A negative left_ never runs out; zero
// means the power is gone. With left_ at 3, two calls pass and the third brings it to 0 and fails,
// so the operation that meets the cut is itself lost. That one is still counted in operations_,
// later ones are not.
bool Vfs::tick() {
  if (left_ == 0) return false;
  ++operations_;
  if (left_ > 0 && --left_ == 0) return false;
  return true;
}

void Vfs::beforeWrite(const std::string& path, sqlite3_file* real, int64_t offset, int bytes) {
  auto [it, fresh] = unsynced_.try_emplace(path);
  Unsynced& u = it->second;
  // The first write since the last sync: the size before it is the length known to be on disk.
  if (fresh) {
    sqlite3_int64 size = 0;
    real->pMethods->xFileSize(real, &size);
    u.syncedSize = size;
  }
  // Covers each sector the write touches, even in part: 200 bytes at offset 4000 end at byte 4199,
  // so sectors 0 and 1 are saved.
  for (int64_t s = offset / kSector; s <= (offset + bytes - 1) / kSector; ++s) {
    // The first copy is the synced one; a later copy would hold bytes that were themselves never
    // synced.
    if (u.oldSectors.count(s)) continue;
    std::vector<char> old(kSector, 0);
    // A short read fills the rest with zeros: the old bytes past the end.
    real->pMethods->xRead(real, old.data(), kSector, s * kSector);
    u.oldSectors.emplace(s, std::move(old));
  }
}

void Vfs::synced(const std::string& path, sqlite3_file*) {
  unsynced_.erase(path);
}

// Each file with unsynced writes gets one coin toss for whether its growth is lost, and each saved
// sector one for whether its old bytes return, so later writes can survive where earlier ones do
// not.
void Vfs::powerLost() {
  std::bernoulli_distribution half(0.5);
  for (auto& [path, u] : unsynced_) {
    const int fd = ::open(path.c_str(), O_RDWR);
    if (fd < 0) continue;
    const bool loseTheEnd = half(random_);
    for (const auto& [sector, old] : u.oldSectors) {
      const int64_t at = sector * kSector;
      // Sectors wholly past the synced size need no restoring when the truncation below removes
      // them. With 8192 synced bytes, that is sector 2 onwards.
      if (at >= u.syncedSize && loseTheEnd) continue;
      if (half(random_))
        if (::pwrite(fd, old.data(), old.size(), at) != static_cast<ssize_t>(old.size())) break;
    }
    // Comes after the sectors because they are written back whole: with 5000 synced bytes,
    // restoring sector 1 writes up to 8192, and this cuts the file back to 5000.
    if (loseTheEnd) {
      [[maybe_unused]] const int rc = ::ftruncate(fd, u.syncedSize);
    }
    ::close(fd);
  }
  unsynced_.clear();
  // Power is back: writes pass again without a limit, so the files can be reopened through the
  // same VFS.
  left_ = -1;
}

}  // namespace power_cut
