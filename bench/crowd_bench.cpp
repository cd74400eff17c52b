// How the fight's cost grows with the number of fighters: copies of the
// five-fighter arena side by side, each with its hero on autoplay, four bots
// and the arena's weapons, 5 to 40 fighters in one world. No drawing. The
// copies stand far enough apart that every bot fights within its own arena,
// so each doubling doubles the work a perfect engine would do.
// Budgets (median frame): 20 fighters 150 µs, 40 fighters 400 µs, and no
// doubling costs more than ×2.3.
//
// Beside each game frame, a bare Box2D world holding the same bodies, joints
// and bullets steps the same configuration (bench::Box2dMirror): "floor_us"
// is its median step, and "floor_ratio" the game's median frame over it, the
// cost of everything the game adds to the physics it cannot do without.
// Budget: floor_ratio 1.2 at every size. (How the floor itself grows with
// the fighters is Box2D's.)
#include <benchmark/benchmark.h>

#include <string>

#include "box2d_mirror.h"
#include "engine/core/world.h"
#include "engine/physics/box2d_access.h"
#include "engine/physics/physics_units.h"
#include "fight_setup.h"
#include "frame_times.h"
#include "game/fight/controll.h"
#include "game/fight/main_config.h"
#include "game/fight/stats.h"
#include "game/opponents/autoplay_pilot.h"

namespace {

constexpr float kStep = bench::ArenaBrawl::kStep;
constexpr float kArenaSpacing = 80;  // m between copies; arena 1 is 62 m wide
constexpr int kFightersPerArena = 5;
constexpr int kPosesEvery = 5;  // frames between the floor's taking the game's poses

bool partOfTheArena(const engine::Object& root) {
  const std::string& n = root.name();
  return n == "Arena" || n == "HERO" || n.starts_with("Bot") || n == "weaponSpawn" ||
         root.compareTag("WeaponFree");
}

struct Crowd {
  bench::ArenaBrawl brawl;

  explicit Crowd(int arenas) {
    engine::World& w = brawl.runtime.world();
    auto& config = game::requireMainConfig(w);
    std::vector<engine::ObjectRef> originals;
    for (const engine::ObjectRef& r : w.roots())
      if (partOfTheArena(*r)) originals.push_back(r);
    for (int k = 1; k < arenas; ++k)
      for (const engine::ObjectRef& source : originals) {
        engine::Vec3 at = source->position();
        at.x += kArenaSpacing * static_cast<float>(k);
        engine::ObjectRef copy = w.instantiate(source, at, source->rotation());
        engine::Object* body = copy->child("_BodyMain");
        if (!body) continue;
        config.players.push_back(body->ref());
        if (source->name() == "HERO") {
          auto& pilot = body->add<game::autoplayPilot>();
          pilot.Difficult = bench::ArenaBrawl::kDifficulty;
          pilot.movePivot = brawl.pivot;
        }
      }
    brawl.warmUp();
    // Every copy holds five swinging weapons, so each doubling doubles the work.
    bench::armEveryone(w, kStep);
    for (const engine::ObjectRef& p : config.players)
      if (engine::Object* body = p.get()) armed += body->require<game::Controll>().weapon ? 1 : 0;
  }

  int armed = 0;
};

void BM_CrowdOfFighters(benchmark::State& state) {
  Crowd crowd(static_cast<int>(state.range(0)) / kFightersPerArena);
  engine::World& w = crowd.brawl.runtime.world();
  bench::Box2dMirror floor(engine::box2dWorld(crowd.brawl.runtime.physics()));
  int frames = 0;
  bench::FrameTimes times, floorTimes;
  for (auto _ : state) {
    times.time([&] { w.frame(kStep); });
    const auto step = [&] {
      floor.step(kStep, engine::physics::kVelocityIterations, engine::physics::kPositionIterations);
    };
    if (floor.sync(++frames % kPosesEvery == 0))
      floorTimes.time(step);
    else
      step();
  }
  times.report(state);
  floorTimes.report(state, "floor_us");
  state.counters["floor_ratio"] = state.counters["median_us"] / state.counters["floor_us"];
  state.counters["fighters"] = static_cast<double>(game::requireMainConfig(w).players.size());
  state.counters["armed"] = crowd.armed;
  int standing = 0;  // fighters still in the fight at the end
  for (const engine::ObjectRef& p : game::requireMainConfig(w).players)
    if (engine::Object* body = p.get();
        body && body->parentObject() && body->parentObject()->get<game::Stats>())
      ++standing;
  state.counters["standing"] = standing;
}
BENCHMARK(BM_CrowdOfFighters)
    ->Arg(5)
    ->Arg(10)
    ->Arg(20)
    ->Arg(40)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1000);

}  // namespace
