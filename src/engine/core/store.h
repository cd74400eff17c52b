#pragma once
// The profile store as the rest of the engine and the game see it: integer and
// string keys; a never-written key reads 0 or ""; a key keeps one kind (an
// integer read of a string key gives 0, like an absent key). Writes of a frame
// are committed together when the world calls commit() at the frame's end.
// The SQLite form and the in-memory form live in engine/store.
#include <string>
#include <string_view>

namespace engine {

class Store {
 public:
  virtual ~Store() = default;
  virtual int getInt(std::string_view key) const = 0;
  virtual std::string getString(std::string_view key) const = 0;
  virtual void setInt(std::string_view key, int value) = 0;
  virtual void setString(std::string_view key, std::string_view value) = 0;
  virtual bool has(std::string_view key) const = 0;
  // Deletes every key and makes that durable at once.
  virtual void eraseAll() = 0;
  // Writes every key changed since the last commit in one transaction; does
  // nothing when nothing changed.
  virtual void commit() = 0;
  // Folds the write-ahead log into the file; run at scene loads and at exit only.
  virtual void checkpoint() {}
  // This frame's commit must outlast a power cut, not only a crash: a
  // purchase or a payout. Other commits may be lost to a power cut for a few
  // seconds (see SqliteStore).
  virtual void requireDurableCommit() {}

  // Adds delta to an integer key, saturating at the 32-bit limits instead of wrapping.
  int addInt(std::string_view key, long long delta);
};

}  // namespace engine
