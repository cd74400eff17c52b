/*
 * Mounts and unmounts file systems through the Linux mount calls. A non-empty target_ means this
 * object owns a live mount; failures are reported through why_, not thrown.
 */
#include "support/mounts.h"

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace support {

namespace {
// Call it straight after the failing call, while errno still holds the reason.
std::string failure(const char* what) {
  return std::string(what) + " failed: " + std::strerror(errno) +
         (runningAsRoot() ? "" : " (mounting needs root)");
}
}  // namespace

Mount Mount::readOnly(const std::filesystem::path& path) {
  Mount m;
  const std::string p = path.string();
  if (::mount(p.c_str(), p.c_str(), nullptr, MS_BIND, nullptr) != 0) {
    m.why_ = failure("bind mount");
    return m;
  }
  // Set before the remount, so that unmount() can undo the bind if the remount fails.
  m.target_ = path;
  // A bind takes its read-only flag only from a remount.
  if (::mount(nullptr, p.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
    m.why_ = failure("read-only remount");
    m.unmount();
  }
  return m;
}

Mount Mount::tmpfs(const std::filesystem::path& folder, std::uintmax_t bytes) {
  Mount m;
  const std::string options = "size=" + std::to_string(bytes);
  if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
    m.why_ = failure("tmpfs mount");
    return m;
  }
  m.target_ = folder;
  return m;
}

// Emptying the source's target_ keeps its destructor from unmounting what now belongs here.
Mount::Mount(Mount&& other) noexcept
    : target_(std::exchange(other.target_, {})), why_(std::move(other.why_)) {}

Mount::~Mount() {
  unmount();
}

// Detaches even a busy mount; a second call finds target_ empty and does nothing.
void Mount::unmount() {
  if (target_.empty()) return;
  ::umount2(target_.c_str(), MNT_DETACH);
  target_.clear();
}

bool runningAsRoot() {
  return ::geteuid() == 0;
}

}  // namespace support
