/*
 * Lends OpenAL sources to voices and tells current leases from stale ones by a generation number
 * per slot. acquire() picks a slot and leases it, play() and release() first check the lease
 * through source(), and a growing counter records which sound started last. Slots stay in place
 * until clear(), so a slot index keeps its meaning.
 */
#include "engine/audio/source_pool.h"

namespace engine {

bool SourcePool::sounding(const Slot& slot) const {
  ALint state = AL_STOPPED;
  alGetSourcei(slot.source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING || state == AL_PAUSED;
}

// Tries the cheapest choice first: an unleased slot, a leased one whose sound has ended, a new
// source, and last the oldest sound. Returns -1 if there are no slots and none can be made.
int SourcePool::pick() {
  for (size_t i = 0; i < slots_.size(); ++i)
    if (!slots_[i].leased) return static_cast<int>(i);
  for (size_t i = 0; i < slots_.size(); ++i)
    if (!sounding(slots_[i])) return static_cast<int>(i);
  if (slots_.size() < static_cast<size_t>(kCapacity)) {
    // Clears any earlier error, so the check below sees just the result of alGenSources.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() == AL_NO_ERROR) {
      // Voices are not placed in the world: relative at the listener with no
      // distance falloff, so a voice's volume is exactly its gain.
      alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
      alSource3f(source, AL_POSITION, 0, 0, 0);
      alSourcef(source, AL_ROLLOFF_FACTOR, 0);
      slots_.push_back({source, 0, false, 0});
      return static_cast<int>(slots_.size() - 1);
    }
  }
  int oldest = -1;
  for (size_t i = 0; i < slots_.size(); ++i)
    if (oldest < 0 || slots_[i].started < slots_[static_cast<size_t>(oldest)].started)
      oldest = static_cast<int>(i);
  return oldest;
}

SourceLease SourcePool::lease(int slot) {
  Slot& s = slots_[static_cast<size_t>(slot)];
  alSourceStop(s.source);
  alSourcei(s.source, AL_BUFFER, 0);
  // Makes the former holder's lease stale: if it held generation 5, the slot now has 6 and
  // source() gives it 0.
  ++s.generation;
  s.leased = true;
  s.started = ++clock_;
  return {slot, s.generation};
}

SourceLease SourcePool::acquire() {
  int slot = pick();
  return slot < 0 ? SourceLease{} : lease(slot);
}

ALuint SourcePool::source(SourceLease lease) const {
  if (lease.slot < 0 || static_cast<size_t>(lease.slot) >= slots_.size()) return 0;
  const Slot& s = slots_[static_cast<size_t>(lease.slot)];
  return s.leased && s.generation == lease.generation ? s.source : 0;
}

void SourcePool::play(SourceLease lease) {
  ALuint id = source(lease);
  if (id == 0) return;
  // A restart counts as a new sound, which moves the slot to the back of the line for being taken.
  slots_[static_cast<size_t>(lease.slot)].started = ++clock_;
  alSourcePlay(id);
}

void SourcePool::release(SourceLease lease) {
  ALuint id = source(lease);
  // Without this check a voice with a stale lease would cut off the sound of the slot's new
  // holder.
  if (id == 0) return;
  Slot& s = slots_[static_cast<size_t>(lease.slot)];
  alSourceStop(id);
  alSourcei(id, AL_BUFFER, 0);
  ++s.generation;
  s.leased = false;
}

void SourcePool::detach(ALuint buffer) {
  for (const Slot& s : slots_) {
    ALint held = 0;
    alGetSourcei(s.source, AL_BUFFER, &held);
    if (static_cast<ALuint>(held) != buffer) continue;
    alSourceStop(s.source);
    // OpenAL will not delete a buffer that is still attached to a source. The lease itself stays
    // good.
    alSourcei(s.source, AL_BUFFER, 0);
  }
}

void SourcePool::clear() {
  for (const Slot& s : slots_) {
    alSourceStop(s.source);
    alDeleteSources(1, &s.source);
  }
  slots_.clear();
}

}  // namespace engine
