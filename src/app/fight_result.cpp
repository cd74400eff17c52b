#include "app/fight_result.h"

#include "engine/core/world.h"
#include "game/fight/main_config.h"
#include "game/fight/stats.h"

namespace app {

std::string fightResult(engine::World& world) {
  // A victory that brings a chest holds its panel hidden until the chest closes.
  if (world.tryFind("victoryMainPrefab")) return "victory";
  if (world.tryFind("defeatMainPrefab")) return "defeat";
  game::MainConfig* config = game::findMainConfig(world);
  if (!config || !config->gameEnd) return "unfinished";
  float heroHp = 0;
  if (engine::ObjectRef hero = world.tryFind("HERO"))
    if (auto* stats = hero->get<game::Stats>()) heroHp = stats->hp;
  return heroHp > 0 ? "victory" : "defeat";
}

}  // namespace app
