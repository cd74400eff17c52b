// What recording and playing back fights costs, on the five-fighter arena
// brawl of fight_bench: the recorder's work per frame (the frame's input
// kept, a state hash every 60 frames), the replay file's size per minute of
// fight (a self-playing one, and one with a finger on the joystick every
// frame in window-like frames), and how much faster than real time a replay
// plays headless.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/replay/replay.h"
#include "app/replay/replay_session.h"
#include "fight_setup.h"
#include "frame_times.h"

namespace {

constexpr int kMinute = 60 * 60;  // frames of 1/60 s

app::RuntimeConfig recording() {
  app::RuntimeConfig c;
  c.record = app::RecorderConfig{};
  return c;
}

// The recorder's own work per frame, timed apart from the frame: the input
// tap is taken off the input and called by hand with the frame's input.
void BM_ArenaRecordingCostPerFrame(benchmark::State& state) {
  bench::ArenaBrawl brawl(recording());
  brawl.warmUp();
  app::Recorder& recorder = *brawl.runtime.recorder();
  brawl.runtime.input().setTap(nullptr);
  engine::InputFrame input;
  input.screen = brawl.runtime.input().screenSize();
  bench::FrameTimes times;
  double total = 0;  // the checkpoint hash every 60 frames shows in the mean, not the median
  for (auto _ : state) {
    brawl.runtime.world().frame(bench::ArenaBrawl::kStep);
    const auto start = std::chrono::steady_clock::now();
    times.time([&] { recorder.taken(input); });
    total +=
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  }
  times.report(state);
  state.counters["mean_us"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ArenaRecordingCostPerFrame)->Unit(benchmark::kMicrosecond)->Iterations(6000);

// A minute of the brawl recorded; with dragging, a finger moves on the
// joystick every frame and frames last 19 to 21 ticks of 1/1200 s.
app::Replay recordedMinute(bool dragging) {
  bench::ArenaBrawl brawl(recording());
  engine::World& w = brawl.runtime.world();
  engine::Input& input = brawl.runtime.input();
  if (dragging) input.injectTouchBegin({150, 600});
  for (int i = 0; i < kMinute; ++i) {
    if (dragging)
      input.injectTouchMove(
          {150.0f + static_cast<float>(i % 37), 600.0f - static_cast<float>(i % 23)});
    w.frame(dragging ? static_cast<float>(19 + i % 3) / 1200 : 1.0f / 60);
  }
  brawl.runtime.recorder()->finish();
  return *brawl.runtime.recorder()->last();
}

void BM_ReplayFileSizePerMinute(benchmark::State& state) {
  const app::Replay replay = recordedMinute(state.range(0) != 0);
  size_t bytes = 0;
  for (auto _ : state) benchmark::DoNotOptimize(bytes = app::encodeReplay(replay).size());
  state.counters["bytes_per_minute"] = static_cast<double>(bytes) * 60 / replay.length;
  state.SetLabel(state.range(0) ? "a finger on the joystick every frame" : "self-playing");
}
BENCHMARK(BM_ReplayFileSizePerMinute)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HeadlessPlaybackSpeed(benchmark::State& state) {
  const app::Replay replay = recordedMinute(false);
  app::RuntimeConfig base;
  base.assets = TF_ASSET_DIR;
  double seconds = 0;  // the frames only: loading the scene is a cost of its own
  for (auto _ : state) {
    app::ReplaySession session(replay, base);
    session.start();
    const auto start = std::chrono::steady_clock::now();
    session.playToEnd();
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["times_real_time"] = replay.length / seconds;
}
BENCHMARK(BM_HeadlessPlaybackSpeed)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
