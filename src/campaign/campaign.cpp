/*
 * Runs one simulated player through visits and fights against a single runtime and its store. Each
 * round lets the spender visit the menu, starts the story level, plays it and reports it; a
 * victory from level 10 on adds another visit and a side fight. Holdings are sampled around each
 * visit, so a row separates what the menu changed from what the fight changed. The loop ends when
 * the level passes the last one, the fight limit is reached or the story cannot be entered.
 */
#include "campaign/campaign.h"

#include <string>

#include "app/runtime.h"
#include "campaign/csv_log.h"
#include "campaign/fight_run.h"
#include "campaign/menu_spender.h"
#include "campaign/side_fight.h"
#include "engine/core/clock.h"
#include "engine/core/parse.h"
#include "game/profile/keys.h"

namespace campaign {

namespace {
// From this story victory on (the arenas open after the tenth) the player
// also fights one side fight after every story victory.
constexpr int kSideFightsFromLevel = 10;
constexpr int kHoursPerDay = 24;
// The campaign's first day: a fixed date, so the same seed plays the same days.
constexpr engine::LocalTime kFirstDay{2027, 1, 4, 18, 0, 0};

// "gold 1830 gem 7 fireRune 2 ..." for every currency and resource held.
std::string heldLine(engine::Store& store) {
  std::string line;
  for (std::string_view key : game::keys::kResources)
    line += " " + std::string(key) + " " + std::to_string(store.getInt(key));
  return line;
}

// Entry i is the amount of kResources[i], the order in which the CSV header names its columns.
Held held(engine::Store& store) {
  Held amounts{};
  for (size_t i = 0; i < amounts.size(); ++i) amounts[i] = store.getInt(game::keys::kResources[i]);
  return amounts;
}
}  // namespace

int playCampaign(const CampaignConfig& config, std::FILE* out, std::FILE* progress,
                 std::FILE* csv) {
  // The runtime is given a pointer to this clock, so the clock is declared first and is destroyed
  // after it.
  engine::FixedClock clock(kFirstDay);
  app::RuntimeConfig runtimeConfig;
  runtimeConfig.seed = config.seed;
  runtimeConfig.ads = config.watchAds ? engine::AdPolicy::Watch : engine::AdPolicy::Skip;
  runtimeConfig.assets = config.assets;
  runtimeConfig.clock = &clock;
  app::Runtime runtime(runtimeConfig);
  engine::Store& store = runtime.store();
  MenuSpender spender(runtime, config.watchAds);
  SideFights sides(runtime);
  auto storyLevel = [&] { return engine::parseInt(store.getString(game::keys::kStoryLevel)); };
  int fights = 0, sideFights = 0, day = 1;
  // The counters and the day are captured by reference: raise the fight's counter before calling
  // this, and move the day only afterwards. After 12 story and 2 side fights the row's fight
  // number is 14.
  auto report = [&](const char* kind, int number, int level, const FightRecord& record,
                    const Held& before, const Held& after, std::vector<std::string> bought) {
    std::fprintf(
        out,
        "seed %llu, %s %d, %s, skills %d, upgrades %d, weapons %d, crafted %d, skins %d, held%s\n",
        static_cast<unsigned long long>(config.seed), kind, number, record.summary.c_str(),
        spender.skillLevels(), spender.upgrades(), spender.weaponsBought(), spender.crafted(),
        spender.skins(), heldLine(store).c_str());
    std::fflush(out);
    if (!csv) return;
    CsvRow row;
    row.seed = config.seed;
    row.fight = fights + sideFights;
    row.kind = std::string(kind) == "story fight" ? "story" : "side";
    row.storyFight = fights;
    row.level = level;
    row.day = day;
    row.record = &record;
    row.before = before;
    row.after = after;
    row.bought = std::move(bought);
    writeCsvRow(csv, row);
  };
  if (csv) writeCsvHeader(csv);
  // Held when the last fight ended: what the next visit begins with.
  Held afterFight = held(store);
  while (fights < config.mostFights) {
    spender.visit();
    const int level = storyLevel();
    if (level > config.lastLevel) break;
    // Sampled before PLAY, so nothing the fight gives is counted as the visit's.
    Held afterVisit = held(store);
    if (!spender.playStory()) break;
    ++fights;
    const FightRecord story = playFight(runtime, config.difficulty, config.watchAds);
    report("story fight", fights, level, story, afterFight, afterVisit, spender.takeVisit());
    afterFight = held(store);
    if (progress) {
      std::fprintf(progress, "\rseed %llu: fight %d, level %d  ",
                   static_cast<unsigned long long>(config.seed), fights, level);
      std::fflush(progress);
    }
    // The first test also keeps a dayEvery of 0 out of the remainder. With 3, fights 1 to 3 fall
    // on day 1 and fight 4 on day 2.
    if (config.dayEvery > 0 && fights % config.dayEvery == 0) {
      clock.set(engine::addHours(clock.now(), kHoursPerDay));
      ++day;
    }
    // An unchanged story level means the fight was not won, so no side fight follows.
    if (level < kSideFightsFromLevel || storyLevel() == level) continue;
    spender.visit();
    afterVisit = held(store);
    // afterFight is left alone here, so the next row's "before" still dates from the last fight
    // played.
    if (!sides.openNext()) continue;
    ++sideFights;
    const FightRecord side = playFight(runtime, config.difficulty, config.watchAds);
    report("side fight", sideFights, storyLevel(), side, afterFight, afterVisit,
           spender.takeVisit());
    afterFight = held(store);
  }
  if (progress) std::fprintf(progress, "\n");
  return fights;
}

}  // namespace campaign
