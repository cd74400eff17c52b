// Committing a frame that changed 10 keys, on a real file. The WAL is folded
// back every few thousand frames outside the timing, as scene loads would.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/store/sqlite_store.h"

namespace {

void commitTenKeys(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("tf-store-bench-" + std::to_string(getpid()));
  fs::remove_all(dir);
  engine::Log log;
  {
    auto store = engine::SqliteStore::open((dir / "profile.db").string(), log);
    std::string keys[10];
    for (int i = 0; i < 10; ++i) keys[i] = "stats.level" + std::to_string(i) + ".best";
    for (int i = 0; i < 200; ++i) store->setString("unlock" + std::to_string(i), "yes");
    store->commit();
    store->checkpoint();

    int frame = 0;
    for (auto _ : state) {
      for (const std::string& key : keys) store->setInt(key, frame);
      store->commit();
      if (++frame % 4096 == 0) {
        state.PauseTiming();
        store->checkpoint();
        state.ResumeTiming();
      }
    }
  }
  if (!log.lines().empty()) state.SkipWithError(log.lines().front().text.c_str());
  fs::remove_all(dir);
}
BENCHMARK(commitTenKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
