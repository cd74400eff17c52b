// The weapon list of the menu rebuilt from 100 owned weapons (every tile
// destroyed and made again, pictures and tints set); budget 1 ms median. The
// frame that clears the old tiles runs outside the timing.
//   BM_RebuildWeaponList: one rebuild.
#include <benchmark/benchmark.h>

#include <string>

#include "app/runtime.h"
#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "game/profile/keys.h"

namespace {

constexpr int kOwned = 100;

void BM_RebuildWeaponList(benchmark::State& state) {
  engine::FixedClock clock;
  app::RuntimeConfig config;
  config.clock = &clock;
  config.assets = TF_ASSET_DIR;
  app::Runtime runtime(config);
  engine::Store& store = runtime.store();
  namespace keys = game::keys;
  store.setInt(keys::kFirstStart, 1);
  store.setString(keys::kStoryLevel, "1");
  std::string items;
  for (int i = 1; i <= kOwned; ++i) {
    items += (i > 1 ? ";" : "") + std::to_string(i);
    // Every tier and the crafted tint.
    const int number = i % 36;
    store.setString(
        std::to_string(i),
        std::to_string(number) + (i % 7 == 0 ? ";crafted;3;1;2;30;1;0;4" : ";0;0;0;0;0;0;0;0"));
  }
  store.setString(keys::kItems, items);
  store.setInt(keys::kLastItem, kOwned);
  store.setString(keys::kWeapon, "1");
  if (!runtime.start("MainMenu")) state.SkipWithError("the menu did not load");
  engine::World& world = runtime.world();
  world.frame(1.0f / 60);
  const engine::ObjectRef menu = world.find("Menu");
  for (auto _ : state) {
    world.sendMessage(menu, "UpdateItemsView");
    state.PauseTiming();
    world.frame(1.0f / 60);
    state.ResumeTiming();
  }
  if (world.find("itemsView")->children().size() != kOwned + 1)
    state.SkipWithError("the list did not hold every weapon");
}
BENCHMARK(BM_RebuildWeaponList)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
