/*
 * Condenses the collected samples into one line of text, sorting a copy so the stored order stays
 * untouched.
 */
#include "app/frame_stats.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace app {

std::string FrameStats::summary() const {
  if (samples_.empty()) return "frames 0";
  std::vector<double> s = samples_;
  std::sort(s.begin(), s.end());
  // Rounds the rank down: of 600 samples, p95 is s[569], from 0.95 * 599 = 569.05.
  auto at = [&](double q) { return s[static_cast<size_t>(q * static_cast<double>(s.size() - 1))]; };
  double mean = std::accumulate(s.begin(), s.end(), 0.0) / static_cast<double>(s.size());
  char buf[160];
  std::snprintf(buf, sizeof buf,
                "frames %zu, mean %.3f ms, median %.3f ms, p95 %.3f ms, max %.3f ms", s.size(),
                mean * 1e3, at(0.5) * 1e3, at(0.95) * 1e3, s.back() * 1e3);
  return buf;
}

}  // namespace app
