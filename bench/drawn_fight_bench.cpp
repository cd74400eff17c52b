// A drawn fight frame: the five-fighter arena brawl (four bots, the hero on
// autoplay) simulated and drawn at 1280x720 with the software renderer, the
// headless and low-end path. Budget: 0.8 ms median for the whole frame.
#include <benchmark/benchmark.h>

#include "fight_setup.h"
#include "frame_times.h"

namespace {

void BM_DrawnArenaFiveFighters(benchmark::State& state) {
  app::RuntimeConfig c;
  c.display = app::RuntimeConfig::Display::Offscreen;
  c.width = 1280;
  c.height = 720;
  bench::ArenaBrawl brawl(c);
  brawl.warmUp();
  engine::World& w = brawl.runtime.world();
  bench::FrameTimes times;
  for (auto _ : state) times.time([&] { w.frame(bench::ArenaBrawl::kStep); });
  times.report(state);
}
BENCHMARK(BM_DrawnArenaFiveFighters)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace
