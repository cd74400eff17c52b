#pragma once
// A fixed number of OpenAL sources shared by every voice. A voice holds a lease
// (slot + generation) only while it sounds: a finished sound's source goes to
// the next voice that plays, and when all are busy the one that started longest
// ago is taken. A taken or released lease is stale and reads as "no source".
// Every call needs the pool's OpenAL context to be current.
#include <AL/al.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/source_lease.h"

namespace engine {

class SourcePool {
 public:
  static constexpr int kCapacity = 32;

  SourcePool() = default;
  SourcePool(const SourcePool&) = delete;
  SourcePool& operator=(const SourcePool&) = delete;

  // A stopped source with no buffer, or an invalid lease if OpenAL has none to give.
  SourceLease acquire();
  // The lease's source, or 0 once the lease is stale.
  ALuint source(SourceLease lease) const;
  void play(SourceLease lease);
  void release(SourceLease lease);
  // Stops and empties every source that holds the buffer, so it can be deleted.
  void detach(ALuint buffer);
  void clear();
  int size() const { return static_cast<int>(slots_.size()); }

 private:
  struct Slot {
    ALuint source = 0;
    uint32_t generation = 0;
    bool leased = false;
    uint64_t started = 0;
  };

  int pick();
  SourceLease lease(int slot);
  bool sounding(const Slot& slot) const;

  std::vector<Slot> slots_;
  uint64_t clock_ = 0;
};

}  // namespace engine
