// The profile is a file on the player's disk: any bytes may be found there.
// Input: the bytes of the profile file, then, after a line "--wal--", those
// of its write-ahead log (left by a run that was killed). Opening must never
// crash; the store it gives must read, write and commit, whether it saves to
// a file (a fresh one after moving damage aside) or plays on in memory.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string_view>

#include "engine/core/log.h"
#include "engine/store/sqlite_store.h"
#include "scratch_dir.h"

namespace {

constexpr std::string_view kWalMark = "\n--wal--\n";

void write(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzzing::ScratchDir dir("profile-open-fuzz");
  dir.clear();
  const std::string path = (dir.path() / "profile.db").string();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find(kWalMark);
  write(path, input.substr(0, split));
  if (split != std::string_view::npos) write(path + "-wal", input.substr(split + kWalMark.size()));
  engine::Log log;
  {
    auto store = engine::SqliteStore::open(path, log);
    store->setInt("gold", store->getInt("gold") + 1);
    store->setString("Name", store->getString("Name") + "!");
    store->commit();
    store->eraseAll();
    store->setInt("firstStart", 1);
  }
  return 0;
}
