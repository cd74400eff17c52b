#pragma once
// The one random source of a run. Seedable, and the same on every platform
// (its own generator, no library distributions).
#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { reseed(seed); }
  void reseed(uint64_t seed);
  // Integer from a to b, b excluded; gives a when b <= a.
  int range(int a, int b);
  // Real from a to b, both ends possible; also when a > b.
  float range(float a, float b);
  uint32_t next();
  // The generator's whole state, so a replay continues a run's stream exactly.
  struct State {
    uint64_t a = 0, b = 0;
  };
  State state() const { return {state_[0], state_[1]}; }
  void setState(State s) {
    state_[0] = s.a;
    state_[1] = s.b;
  }

 private:
  uint64_t state_[2] = {};
};

}  // namespace engine
