// The fight with every component active and no drawing: one physics step
// plus one frame of the training room with five fighters, unarmed and with
// every fighter swinging a weapon. A fixed number of frames, so every run
// plays the same (chaotic) fight and runs compare.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "app/runtime.h"
#include "engine/physics/distance_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "fight_setup.h"
#include "frame_times.h"
#include "game/fight/controll.h"
#include "game/fight/main_config.h"
#include "game/profile/first_start.h"

namespace {

constexpr float kStep = 0.02f;  // one frame = one physics step

struct TrainingRoom {
  engine::FixedClock clock{{2026, 12, 22, 12, 0, 0}};
  app::Runtime runtime{[this] {
    app::RuntimeConfig c;
    c.assets = TF_ASSET_DIR;
    c.clock = &clock;
    c.seed = 3;
    return c;
  }()};
  std::vector<game::Controll*> fighters;

  explicit TrainingRoom(bool armed) {
    game::ensureFirstStart(runtime.store(), runtime.world().random());
    runtime.start("TrainingRoom");
    engine::World& w = runtime.world();
    auto& config = game::requireMainConfig(w);
    if (config.players.size() < 5) {  // a fifth fighter, so the room holds five
      engine::ObjectRef bot = runtime.catalog().loadTemplate(w, "fighter/bot");
      engine::ObjectRef extra = w.instantiate(bot, {3, 2, 0}, 0);
      config.players.push_back(extra->child("_BodyMain")->ref());
      extra->child("_BodyMain")->require<game::Controll>().startFight = true;
    }
    for (int i = 0; i < 200; ++i) w.frame(kStep);  // past the countdown
    for (const auto& p : config.players)
      if (auto* body = p.get()) fighters.push_back(&body->require<game::Controll>());
    if (armed) bench::armEveryone(w, kStep);
  }

  // Every fighter steers in a circle so the weapons keep swinging.
  void frame(int i) {
    float a = static_cast<float>(i) * 0.15f;
    for (game::Controll* f : fighters) f->MovePlayer({std::cos(a), std::sin(a)});
    runtime.world().frame(kStep);
  }
};

void BM_TrainingRoomFiveFighters(benchmark::State& state) {
  TrainingRoom room(false);
  int i = 0;
  bench::FrameTimes times;
  for (auto _ : state) times.time([&] { room.frame(i++); });
  times.report(state);
  state.counters["fighters"] = static_cast<double>(room.fighters.size());
}
BENCHMARK(BM_TrainingRoomFiveFighters)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_TrainingRoomFiveFightersSwinging(benchmark::State& state) {
  TrainingRoom room(true);
  int i = 0;
  int armed = 0;
  for (auto* f : room.fighters) armed += f->weapon ? 1 : 0;
  bench::FrameTimes times;
  for (auto _ : state) times.time([&] { room.frame(i++); });
  times.report(state);
  state.counters["armed"] = armed;
}
BENCHMARK(BM_TrainingRoomFiveFightersSwinging)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// The five-fighter arena brawl: four bots and the hero on autoplay, weapons,
// every component of the fight.
void BM_ArenaFiveFightersWithBots(benchmark::State& state) {
  bench::ArenaBrawl brawl;
  brawl.warmUp();
  engine::World& w = brawl.runtime.world();
  bench::FrameTimes times;
  for (auto _ : state) times.time([&] { w.frame(kStep); });
  times.report(state);
  state.counters["fighters"] = static_cast<double>(game::requireMainConfig(w).players.size());
}
BENCHMARK(BM_ArenaFiveFightersWithBots)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
