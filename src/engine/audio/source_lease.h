#pragma once
// A voice's hold on one of the pool's OpenAL sources (source_pool.h, inside
// the audio module): slot and generation, stale once the source went to
// another voice.
#include <cstdint>

namespace engine {

struct SourceLease {
  int slot = -1;
  uint32_t generation = 0;
};

}  // namespace engine
