#pragma once
// The time of every frame of a benchmark, for the median frame beside the
// mean that Google Benchmark reports: a few frames full of impacts weigh on
// the mean.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

class FrameTimes {
 public:
  template <class F>
  void time(F&& frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    const auto end = std::chrono::steady_clock::now();
    micros_.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  void report(benchmark::State& state, const char* name = "median_us") {
    if (micros_.empty()) return;
    auto middle = micros_.begin() + static_cast<std::ptrdiff_t>(micros_.size() / 2);
    std::nth_element(micros_.begin(), middle, micros_.end());
    state.counters[name] = *middle;
  }

 private:
  std::vector<double> micros_;
};

}  // namespace bench
