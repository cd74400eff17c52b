/*
 * Paces frames against a stored due time, which wait advances and sleep waits for.
 */
#include "app/frame_limiter.h"

#include <thread>

namespace app {

FrameLimiter::FrameLimiter(double framesPerSecond)
    : period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1 / framesPerSecond))) {}

FrameLimiter::Clock::duration FrameLimiter::wait(Clock::time_point now) {
  if (next_ <= now) {
    next_ = now + period_;
    return Clock::duration::zero();
  }
  const Clock::duration left = next_ - now;
  // Advances from the due time, not from now: with period 16, due 100 and now 90, it waits 10 and
  // next aims for 116.
  next_ += period_;
  return left;
}

void FrameLimiter::sleep() {
  const Clock::duration left = wait(Clock::now());
  if (left > Clock::duration::zero()) std::this_thread::sleep_for(left);
}

}  // namespace app
