#pragma once
// Moving a damaged profile out of the way without losing it: the player may
// want it back, or want to send it to us.
#include <string>
#include <system_error>

namespace engine {

// Renames path, and its -wal, -shm and -journal files when present, to
// <path>.damaged-<yyyymmdd-hhmmss> (plus -2, -3... when that name is taken)
// and returns the new name of the main file. On failure sets ec; files already
// moved stay moved, so nothing of the old profile can leak into a fresh one.
std::string keepDamagedFile(const std::string& path, std::error_code& ec);

}  // namespace engine
