#include "campaign/campaign.h"

#include <string>

#include "app/autoplay.h"
#include "app/runtime.h"
#include "campaign/menu_spender.h"
#include "campaign/side_fight.h"
#include "campaign/tap.h"
#include "engine/core/parse.h"
#include "game/profile/keys.h"

namespace campaign {

namespace {
constexpr double kLongestFight = 600;  // s of frame time, as the executable's autoplay
constexpr int kLongestPanelFrames = 600;
// From this story victory on (the arenas open after the tenth) the player
// also fights one side fight after every story victory.
constexpr int kSideFightsFromLevel = 10;

// "gold 1830 gem 7 fireRune 2 ..." for every currency and resource held.
std::string held(engine::Store& store) {
  std::string line;
  for (std::string_view key : game::keys::kResources)
    line += " " + std::string(key) + " " + std::to_string(store.getInt(key));
  return line;
}

// One autoplayed fight of the scene already loaded; the summary line of it.
std::string fight(app::Runtime& runtime, int difficulty) {
  app::Autoplay autoplay(runtime, difficulty);
  for (double elapsed = 0; elapsed < kLongestFight && !autoplay.finished(); elapsed += kFrame) {
    runtime.world().frame(kFrame);
    autoplay.afterFrame();
  }
  std::string summary = autoplay.summary();
  // The victory panel's video pays the reward twice more; its buttons show a
  // few seconds after the panel.
  engine::World& world = runtime.world();
  engine::ObjectRef rewards = world.tryFind("GetResourcesPlayMode");
  engine::Object* buttons = rewards ? rewards->child("resurcesContain") : nullptr;
  if (!world.tryFind("victoryMainPrefab") || !buttons) return summary;
  for (int i = 0; i < kLongestPanelFrames && !buttons->activeInHierarchy(); ++i)
    world.frame(kFrame);
  tapObject(runtime, buttons->child("b_receive2"));
  return summary;
}
}  // namespace

int playCampaign(const CampaignConfig& config, std::FILE* out, std::FILE* progress) {
  app::RuntimeConfig runtimeConfig;
  runtimeConfig.seed = config.seed;
  runtimeConfig.ads = engine::AdPolicy::Watch;
  runtimeConfig.assets = CAMPAIGN_ASSETS;
  app::Runtime runtime(runtimeConfig);
  engine::Store& store = runtime.store();
  MenuSpender spender(runtime);
  SideFights sides(runtime);
  auto storyLevel = [&] { return engine::parseInt(store.getString(game::keys::kStoryLevel)); };
  auto report = [&](const char* kind, int number, const std::string& summary) {
    std::fprintf(
        out,
        "seed %llu, %s %d, %s, skills %d, upgrades %d, weapons %d, crafted %d, skins %d, held%s\n",
        static_cast<unsigned long long>(config.seed), kind, number, summary.c_str(),
        spender.skillLevels(), spender.upgrades(), spender.weaponsBought(), spender.crafted(),
        spender.skins(), held(store).c_str());
    std::fflush(out);
  };
  int fights = 0, sideFights = 0;
  while (fights < config.mostFights) {
    spender.visit();
    const int level = storyLevel();
    if (level > config.lastLevel) break;
    if (!runtime.start(std::to_string(level))) break;
    report("story fight", ++fights, fight(runtime, config.difficulty));
    if (progress) {
      std::fprintf(progress, "\rseed %llu: fight %d, level %d  ",
                   static_cast<unsigned long long>(config.seed), fights, level);
      std::fflush(progress);
    }
    if (level < kSideFightsFromLevel || storyLevel() == level) continue;
    spender.visit();
    if (sides.openNext()) report("side fight", ++sideFights, fight(runtime, config.difficulty));
  }
  if (progress) std::fprintf(progress, "\n");
  return fights;
}

}  // namespace campaign
