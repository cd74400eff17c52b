/*
 * Plays the given scenes in order on one Runtime, so the store and the world carry over from each
 * fight to the next.
 */
#include "campaign/round.h"

#include "app/autoplay.h"
#include "app/runtime.h"
#include "campaign/fight_run.h"
#include "campaign/tap.h"

namespace campaign {

void playRound(uint64_t seed, int difficulty, const std::vector<std::string>& scenes,
               std::FILE* out) {
  app::RuntimeConfig config;
  config.seed = seed;
  config.assets = CAMPAIGN_ASSETS;
  app::Runtime runtime(config);
  engine::World& world = runtime.world();
  for (const std::string& scene : scenes) {
    if (world.sceneName() != "MainMenu") runtime.start("MainMenu");
    settle(runtime, 5);
    app::Autoplay::enterStoryLevel(runtime.store(), scene);
    // A refused scene prints no line, so the output can hold fewer lines than there are scenes.
    if (!world.requestScene(scene)) continue;
    settle(runtime, 1);
    std::fprintf(out, "%s\n", playFight(runtime, difficulty, true).summary.c_str());
    std::fflush(out);
  }
}

}  // namespace campaign
