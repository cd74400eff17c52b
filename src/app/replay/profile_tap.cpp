/*
 * Passes store calls on to the real store and, while noting, keeps the value each key had when it
 * was first read. touched_ holds the keys read or written since startNoting, noted_ only those
 * read before being written. A fight that reads 5, sets 8 and reads again leaves one note, with 5.
 */
#include "app/replay/profile_tap.h"

namespace app {

void ProfileTap::startNoting() {
  noting_ = true;
  touched_.clear();
  noted_.clear();
}

void ProfileTap::look(std::string_view key) const {
  if (!noting_ || touched_.find(key) != touched_.end()) return;
  touched_.emplace(key);
  ReplayKey k;
  k.key = std::string(key);
  // A key the store lacks is noted as well, with the kind and value a new ReplayKey starts with.
  if (const engine::MemoryStore::Entry* e = store_.entry(key)) {
    const bool isInt = e->kind == engine::MemoryStore::Kind::Int;
    k.kind = isInt ? ReplayKey::Kind::Int : ReplayKey::Kind::String;
    k.ivalue = isInt ? e->ivalue : 0;
    if (!isInt) k.svalue = e->svalue;
  }
  noted_.push_back(std::move(k));
}

// A key the fight writes before it looks needs nothing from before.
void ProfileTap::wrote(std::string_view key) {
  if (noting_ && touched_.find(key) == touched_.end()) touched_.emplace(key);
}

int ProfileTap::getInt(std::string_view key) const {
  look(key);
  return store_.getInt(key);
}

std::string ProfileTap::getString(std::string_view key) const {
  look(key);
  return store_.getString(key);
}

bool ProfileTap::has(std::string_view key) const {
  look(key);
  return store_.has(key);
}

void ProfileTap::setInt(std::string_view key, int value) {
  wrote(key);
  store_.setInt(key, value);
}

void ProfileTap::setString(std::string_view key, std::string_view value) {
  wrote(key);
  store_.setString(key, value);
}

// After an erase nothing the fight reads comes from before it.
void ProfileTap::eraseAll() {
  // Notes already taken stay: the reads before the erase still need them.
  noting_ = false;
  store_.eraseAll();
}

}  // namespace app
