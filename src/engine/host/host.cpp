/*
 * Holds host answers in a mutex-guarded queue that posting threads fill and one swap empties.
 */
#include "engine/host/host.h"

namespace engine {

void Host::post(HostCallback callback) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(callback));
}

std::vector<HostCallback> Host::drain() {
  std::lock_guard lock(mutex_);
  std::vector<HostCallback> out;
  out.swap(queue_);
  return out;
}

}  // namespace engine
