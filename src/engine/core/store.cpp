/*
 * Adds to an integer key by reading, summing in long long and writing back; INT_MAX plus 1 stays
 * INT_MAX.
 */
#include "engine/core/store.h"

#include <algorithm>
#include <climits>

namespace engine {

int Store::addInt(std::string_view key, long long delta) {
  long long sum = std::clamp(static_cast<long long>(getInt(key)) + delta,
                             static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX));
  setInt(key, static_cast<int>(sum));
  return static_cast<int>(sum);
}

}  // namespace engine
