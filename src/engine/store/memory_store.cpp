/*
 * Serves reads from a sorted map and gathers writes into a list of changed slots until commit()
 * passes them to persist(). Each slot's dirty flag mirrors its place in that list, and both are
 * cleared only after persist() succeeds. A subclass supplies the durable part by overriding
 * persist() and fills the map through restore().
 */
#include "engine/store/memory_store.h"

#include <utility>

namespace engine {

const MemoryStore::Entry* MemoryStore::find(std::string_view key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second.entry;
}

// A missing key and a key holding a string both read as 0.
int MemoryStore::getInt(std::string_view key) const {
  const Entry* entry = find(key);
  return entry && entry->kind == Kind::Int ? entry->ivalue : 0;
}

std::string MemoryStore::getString(std::string_view key) const {
  const Entry* entry = find(key);
  return entry && entry->kind == Kind::String ? entry->svalue : std::string();
}

bool MemoryStore::has(std::string_view key) const {
  return find(key) != nullptr;
}

void MemoryStore::setInt(std::string_view key, int value) {
  write(key, Kind::Int, value, {});
}

void MemoryStore::setString(std::string_view key, std::string_view value) {
  write(key, Kind::String, 0, value);
}

// A write of the other kind replaces the kind: the last write is what the game meant.
void MemoryStore::write(std::string_view key, Kind kind, int ivalue, std::string_view svalue) {
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    it = entries_.emplace(std::string(key), Slot{}).first;
  } else {
    const Entry& old = it->second.entry;
    // Writing the value already held leaves the slot as it was, so it causes no work at the next
    // commit.
    if (old.kind == kind && old.ivalue == ivalue && old.svalue == svalue) return;
  }
  Entry& entry = it->second.entry;
  entry.kind = kind;
  entry.ivalue = ivalue;
  entry.svalue.assign(svalue);
  // The flag lists a slot once: setting a key to 1 and then 2 commits one change, with the value
  // 2.
  if (!it->second.dirty) {
    it->second.dirty = true;
    dirty_.push_back(it);
  }
}

void MemoryStore::eraseAll() {
  entries_.clear();
  // The list holds iterators into the map just cleared, so it must be emptied before commit()
  // walks it.
  dirty_.clear();
  erasePending_ = true;
  commit();
}

void MemoryStore::commit() {
  if (!pending()) return;
  batch_.eraseFirst = erasePending_;
  batch_.changes.clear();
  for (auto it : dirty_) batch_.changes.push_back({it->first, &it->second.entry});
  // On failure the flags, the list and the pending erase all stay, and the next commit builds the
  // batch again with the values current then.
  if (!persist(batch_)) return;
  for (auto it : dirty_) it->second.dirty = false;
  dirty_.clear();
  erasePending_ = false;
}

bool MemoryStore::persist(const Batch& /*batch*/) {
  return true;
}

void MemoryStore::restore(std::string key, Entry entry) {
  entries_.insert_or_assign(std::move(key), Slot{std::move(entry), false});
}

}  // namespace engine
