// Start-up of the game in-process: the whole runtime made (art, sounds,
// every type registered, the scene list read), the Sandbox loaded and its
// first frame drawn offscreen at 1280x720. The executable's own start to its
// first drawn frame (`tetherfight --headless --scene Sandbox --frames 1
// --screenshot ...`) adds the process start and the PNG; budget 0.3 s.
//   BM_SandboxFrame: one frame of the Sandbox after it has settled, drawn.
#include <benchmark/benchmark.h>

#include "app/runtime.h"
#include "engine/core/clock.h"

namespace {

app::RuntimeConfig offscreen(engine::Clock& clock) {
  app::RuntimeConfig config;
  config.assets = TF_ASSET_DIR;
  config.display = app::RuntimeConfig::Display::Offscreen;
  config.clock = &clock;
  config.seed = 1;
  return config;
}

void BM_StartToFirstSandboxFrame(benchmark::State& state) {
  engine::FixedClock clock;
  for (auto _ : state) {
    app::Runtime runtime(offscreen(clock));
    if (!runtime.start("Sandbox")) state.SkipWithError("the Sandbox did not load");
    runtime.world().frame(1.0f / 60);
    benchmark::DoNotOptimize(runtime.renderer()->pixel(640, 360));
  }
}
BENCHMARK(BM_StartToFirstSandboxFrame)->Unit(benchmark::kMillisecond);

void BM_SandboxFrame(benchmark::State& state) {
  engine::FixedClock clock;
  app::Runtime runtime(offscreen(clock));
  if (!runtime.start("Sandbox")) state.SkipWithError("the Sandbox did not load");
  for (int i = 0; i < 300; ++i) runtime.world().frame(1.0f / 60);
  for (auto _ : state) runtime.world().frame(1.0f / 60);
}
BENCHMARK(BM_SandboxFrame)->Unit(benchmark::kMillisecond);

}  // namespace
