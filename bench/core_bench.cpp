// Lookup by name, one frame over many trivial components, and copying a
// template of 30 objects.
#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/store/memory_store.h"

namespace {

// The update is a single increment, so the frame benchmark measures mostly the engine's cost of
// reaching each component.
struct Trivial : engine::Component {
  int ticks = 0;
  void update() override { ++ticks; }
};

// The world is built from references to the store, clock and log, so they are declared before it
// and destroyed after it.
struct Fixture {
  engine::MemoryStore store;
  engine::FixedClock clock;
  engine::Log log;
  engine::World world{store, clock, log, 1};
  Fixture() { engine::types().add<Trivial>("Trivial"); }
};

void BM_FindAmong10000(benchmark::State& state) {
  Fixture f;
  for (int i = 0; i < 10000; ++i) f.world.create("object" + std::to_string(i));
  int i = 0;
  std::vector<std::string> names;
  // The highest name is 63 * 150 = object9450, so every lookup hits. Building the names here keeps
  // string concatenation out of the timing, and 64 of them let & 63 wrap the index.
  for (int k = 0; k < 64; ++k) names.push_back("object" + std::to_string(k * 150));
  for (auto _ : state) benchmark::DoNotOptimize(f.world.find(names[i++ & 63]));
}
BENCHMARK(BM_FindAmong10000);

void BM_FrameOf10000Components(benchmark::State& state) {
  Fixture f;
  for (int i = 0; i < 10000; ++i) f.world.create("o").get()->add<Trivial>();
  f.world.frame(1.0f / 60);
  for (auto _ : state) f.world.frame(1.0f / 60);
}
BENCHMARK(BM_FrameOf10000Components)->Unit(benchmark::kMicrosecond);

void BM_Instantiate30ObjectTemplate(benchmark::State& state) {
  Fixture f;
  auto root = f.world.createTemplate("Fighter");
  // 29 parts and the root make the 30 objects.
  for (int i = 0; i < 29; ++i) {
    auto part = f.world.createTemplate("part" + std::to_string(i), root);
    engine::BuildScope scope(f.world);
    part->add<Trivial>();
  }
  for (auto _ : state) {
    auto copy = f.world.instantiate(root, {1, 2, 0}, 0);
    // Clearing away the copy is untimed, and keeps copies from piling up between iterations.
    state.PauseTiming();
    f.world.destroy(copy);
    f.world.frame(0);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Instantiate30ObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
