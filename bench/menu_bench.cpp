// The menu scene, in-process, on a profile past its first start:
//   BM_StartToFirstMenuFrame: the whole runtime made, the menu loaded and its
//     first frame drawn offscreen at 1280x720. The executable's cold start to
//     its first drawn menu frame (`tetherfight --headless --frames 1
//     --screenshot ...`) adds the process start and the PNG; budget 0.3 s.
//   BM_LoadMenu: loading "MainMenu" into a running world. Budget 20 ms.
//   BM_MenuFrame: one menu frame, nothing drawn. Budget 100 µs.
//   BM_MenuFrameDrawn: one menu frame drawn with the software renderer at
//     1280x720, the play page with its own animations. Budget 0.8 ms.
#include <benchmark/benchmark.h>

#include "app/runtime.h"
#include "engine/core/clock.h"
#include "game/profile/first_start.h"

namespace {

constexpr float kFrame = 1.0f / 60;

app::RuntimeConfig config(engine::Clock& clock, bool drawn) {
  app::RuntimeConfig c;
  c.assets = TF_ASSET_DIR;
  c.display = drawn ? app::RuntimeConfig::Display::Offscreen : app::RuntimeConfig::Display::None;
  c.clock = &clock;
  c.seed = 1;
  return c;
}

// A runtime on the menu, past the first start and its first second.
struct MenuRun {
  engine::FixedClock clock;
  app::Runtime runtime;
  explicit MenuRun(bool drawn) : runtime(config(clock, drawn)) {
    game::ensureFirstStart(runtime.store(), runtime.world().random());
    runtime.start("MainMenu");
    for (int i = 0; i < 60; ++i) runtime.world().frame(kFrame);
  }
};

void BM_StartToFirstMenuFrame(benchmark::State& state) {
  engine::FixedClock clock;
  for (auto _ : state) {
    app::Runtime runtime(config(clock, true));
    game::ensureFirstStart(runtime.store(), runtime.world().random());
    if (!runtime.start("MainMenu")) state.SkipWithError("the menu did not load");
    runtime.world().frame(kFrame);
    benchmark::DoNotOptimize(runtime.renderer()->pixel(640, 360));
  }
}
BENCHMARK(BM_StartToFirstMenuFrame)->Unit(benchmark::kMillisecond);

void BM_LoadMenu(benchmark::State& state) {
  MenuRun run(false);
  for (auto _ : state)
    if (!run.runtime.start("MainMenu")) state.SkipWithError("the menu did not load");
}
BENCHMARK(BM_LoadMenu)->Unit(benchmark::kMillisecond);

void BM_MenuFrame(benchmark::State& state) {
  MenuRun run(false);
  for (auto _ : state) run.runtime.world().frame(kFrame);
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);

void BM_MenuFrameDrawn(benchmark::State& state) {
  MenuRun run(true);
  double painted = 0;
  for (auto _ : state) {
    run.runtime.world().frame(kFrame);
    painted += run.runtime.renderer()->paintedShare();
  }
  // The share of the frame painted again: the play page's own small
  // animations, the rest kept from the frame before.
  state.counters["painted_share"] = painted / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MenuFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
