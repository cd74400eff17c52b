#pragma once
// The profile store held in memory: what tests use directly, and the copy the
// SQLite form reads from. Writes mark keys dirty; commit() hands the dirty
// entries to persist() in one batch, and a batch that fails stays dirty so the
// next commit carries it again.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/store.h"

namespace engine {

class MemoryStore : public Store {
 public:
  enum class Kind { Int, String };
  struct Entry {
    Kind kind = Kind::Int;
    int ivalue = 0;
    std::string svalue;
  };
  struct Change {
    std::string_view key;
    const Entry* entry;
  };
  // One commit: when eraseFirst is set, every stored key goes before the changes apply.
  struct Batch {
    bool eraseFirst = false;
    std::vector<Change> changes;
  };

  int getInt(std::string_view key) const override;
  std::string getString(std::string_view key) const override;
  void setInt(std::string_view key, int value) override;
  void setString(std::string_view key, std::string_view value) override;
  bool has(std::string_view key) const override;
  void eraseAll() override;
  void commit() override;

  // The stored entry of a key; nullptr when the key was never written.
  const Entry* entry(std::string_view key) const { return find(key); }

  // True while some change waits for a commit that succeeds.
  bool pending() const { return erasePending_ || !dirty_.empty(); }

 protected:
  // Makes one batch durable; false keeps it pending. Changes point into the
  // store and stay valid only during the call.
  virtual bool persist(const Batch& batch);
  // Puts a stored entry into memory without marking it dirty: loading a file,
  // before any write.
  void restore(std::string key, Entry entry);

 private:
  struct Slot {
    Entry entry;
    bool dirty = false;
  };
  using Entries = std::map<std::string, Slot, std::less<>>;

  const Entry* find(std::string_view key) const;
  void write(std::string_view key, Kind kind, int ivalue, std::string_view svalue);

  Entries entries_;
  // Map iterators stay valid until an erase, and only eraseAll erases.
  std::vector<Entries::iterator> dirty_;
  bool erasePending_ = false;
  Batch batch_;  // kept to reuse its storage from frame to frame
};

}  // namespace engine
