#pragma once
// Frame-time figures of a run, printed by --stats: one for the simulation
// (each frame without its drawing) and one for the drawn frames' drawing.
#include <string>
#include <vector>

namespace app {

class FrameStats {
 public:
  void add(double seconds) { samples_.push_back(seconds); }
  // "frames 600, mean 0.41 ms, median 0.38 ms, p95 0.61 ms, max 2.10 ms"
  std::string summary() const;

 private:
  std::vector<double> samples_;
};

}  // namespace app
