#pragma once
// Keeps a loop without vsync (the software renderer) from spinning a core:
// each frame waits until its share of a second at the given rate has passed.
#include <chrono>

namespace app {

class FrameLimiter {
 public:
  using Clock = std::chrono::steady_clock;
  explicit FrameLimiter(double framesPerSecond);

  // How long to wait at now so frames keep the rate; a frame that ran late
  // waits nothing, and the next one counts from now rather than catching up.
  Clock::duration wait(Clock::time_point now);
  // Sleeps for wait(Clock::now()).
  void sleep();

 private:
  Clock::duration period_;
  Clock::time_point next_{};
};

}  // namespace app
