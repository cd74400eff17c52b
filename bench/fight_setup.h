#pragma once
// What the fight benchmarks set up alike: the five-fighter arena brawl, and
// a weapon for every fighter.
#include "app/runtime.h"
#include "engine/core/clock.h"
#include "game/fight/controll.h"
#include "game/fight/main_config.h"
#include "game/opponents/autoplay_pilot.h"
#include "game/profile/first_start.h"
#include "game/profile/weapon_collector.h"

namespace bench {

// Four bots and the hero on autoplay in "1multiplayer5", on a profile past
// its first start. The clock and the seed are fixed, so every run plays the
// same (chaotic) fight.
struct ArenaBrawl {
  static constexpr int kDifficulty = 9;
  static constexpr float kStep = 0.02f;  // one frame = one physics step
  static constexpr int kWarmUp = 300;    // frames: the countdown, then the weapons fetched

  engine::FixedClock clock{{2026, 12, 22, 12, 0, 0}};
  app::Runtime runtime;
  engine::ObjectRef pivot;  // the steering template the hero's pilot uses

  // display, width and height come from config; the rest is the brawl's own.
  explicit ArenaBrawl(app::RuntimeConfig config = {}) : runtime(fixed(config, clock)) {
    engine::World& w = runtime.world();
    game::ensureFirstStart(runtime.store(), w.random());
    runtime.start("1multiplayer5");
    pivot = runtime.catalog().loadTemplate(w, "fight/bot_pivot");
    game::enableAutoplay(w, kDifficulty, pivot);
  }

  void warmUp() {
    for (int i = 0; i < kWarmUp; ++i) runtime.world().frame(kStep);
  }

 private:
  static app::RuntimeConfig fixed(app::RuntimeConfig c, engine::Clock& clock) {
    c.clock = &clock;
    c.seed = 5;
    c.assets = TF_ASSET_DIR;
    return c;
  }
};

// A fighter still empty-handed gets a weapon at its body, the catalogue's
// from number 20 on, and picks it up by touch.
inline void armEveryone(engine::World& w, float step) {
  constexpr int kPickUp = 30;  // frames for a weapon at a fighter to be picked up
  auto& catalogue = w.find("_WeaponCollector")->require<game::WeaponCollector>();
  int n = 20;
  for (const engine::ObjectRef& p : game::requireMainConfig(w).players)
    if (engine::Object* body = p.get(); body && !body->require<game::Controll>().weapon)
      w.instantiate(game::weaponTemplate(catalogue, n++), body->position(), 0);
  for (int i = 0; i < kPickUp; ++i) w.frame(step);
}

}  // namespace bench
