#include "engine/core/random.h"

namespace engine {

namespace {
uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::reseed(uint64_t seed) {
  state_[0] = splitmix(seed);
  state_[1] = splitmix(seed);
}

// xorshift128+, upper 32 bits.
uint32_t Random::next() {
  uint64_t s1 = state_[0];
  const uint64_t s0 = state_[1];
  state_[0] = s0;
  s1 ^= s1 << 23;
  state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
  return static_cast<uint32_t>((state_[1] + s0) >> 32);
}

int Random::range(int a, int b) {
  if (b <= a) return a;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  // Lemire's multiply-shift: unbiased enough for game spans far below 2^32.
  uint64_t pick = (static_cast<uint64_t>(next()) * span) >> 32;
  return static_cast<int>(a + static_cast<int64_t>(pick));
}

float Random::range(float a, float b) {
  // 24 bits of a float mantissa, mapped onto [0, 1] with both ends reachable.
  float u = static_cast<float>(next() >> 8) / static_cast<float>((1u << 24) - 1);
  return a + (b - a) * u;
}

}  // namespace engine
