// A drawn fight frame: the five-fighter arena brawl (four bots, the hero on
// autoplay) simulated and drawn at 1280x720 with the software renderer, the
// headless and low-end path. Budget: 0.8 ms median for the whole frame.
#include <benchmark/benchmark.h>

#include "app/runtime.h"
#include "frame_times.h"
#include "game/opponents/autoplay_pilot.h"
#include "game/profile/first_start.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kWarmUp = 300;  // the countdown, then weapons fetched

void BM_DrawnArenaFiveFighters(benchmark::State& state) {
  engine::FixedClock clock{{2026, 12, 22, 12, 0, 0}};
  app::RuntimeConfig c;
  c.clock = &clock;
  c.seed = 5;
  c.assets = TF_ASSET_DIR;
  c.display = app::RuntimeConfig::Display::Offscreen;
  c.width = 1280;
  c.height = 720;
  app::Runtime runtime(c);
  engine::World& w = runtime.world();
  game::ensureFirstStart(runtime.store(), w.random());
  runtime.start("1multiplayer5");
  game::enableAutoplay(w, 9, runtime.catalog().loadTemplate(w, "fight/bot_pivot"));
  for (int i = 0; i < kWarmUp; ++i) w.frame(kStep);
  bench::FrameTimes times;
  for (auto _ : state) times.time([&] { w.frame(kStep); });
  times.report(state);
}
BENCHMARK(BM_DrawnArenaFiveFighters)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace
