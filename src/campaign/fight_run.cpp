/*
 * Steps the world frame by frame while the autoplay fights, sampling the fighters on the way, then
 * reads the autoplay's summary line into the record's fields. After that it answers the windows
 * that follow the end and taps the exit button if it is visible. One FightRecord is filled along
 * the way, and every waiting loop has a limit, so a window that does not appear cannot hold the
 * run forever.
 */
#include "campaign/fight_run.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "app/autoplay.h"
#include "campaign/tap.h"
#include "game/fight/controll.h"
#include "game/fight/main_config.h"
#include "game/fight/stats.h"
#include "game/fight/weapon_main.h"
#include "game/opponents/bot_brain.h"
#include "game/opponents/set_bot_story_mode.h"
#include "game/profile/keys.h"
#include "game/profile/weapon_record.h"

namespace campaign {

namespace {
constexpr double kLongestFight = 600;          // s of frame time, as the executable's autoplay
constexpr int kLookEvery = 30;                 // frames between looks at the fighters
constexpr int kLongestWindowFrames = 60 * 30;  // the end windows are answered by then
constexpr int kLongestIntroFrames = 60 * 60;

// An item key leads to a weapon record in the store. The -1 for an empty record ranks below any
// weapon number from 0 up, so a won weapon beats an empty hand.
int weaponNumberOf(engine::Store& store, const std::string& itemKey) {
  const std::string record = store.getString(itemKey);
  return record.empty() ? -1 : game::WeaponRecord(record).weaponNumber();
}

// Any missing link, from the control to the weapon's own component, counts as bare hands and gives
// 0.
float heldDamage(const engine::Object& body) {
  const auto* control = body.get<game::Controll>();
  const engine::Object* weapon = control ? control->weapon.get() : nullptr;
  const auto* main = weapon ? weapon->get<game::WeaponMain>() : nullptr;
  return main ? main->damage : 0;
}

// Merges repeated looks into one entry per enemy. Use one watch with one record for the whole
// fight, since seen_ holds positions in that record's enemy list.
class FighterWatch {
 public:
  void look(engine::World& world, FightRecord& record) {
    for (const engine::ObjectRef& root : world.roots()) {
      engine::Object* body = root->child("_BodyMain");
      const auto* stats = root->get<game::Stats>();
      if (!body || !stats || !body->activeInHierarchy()) continue;
      if (root->name() == "HERO") {
        // Maxima are kept because a single look may catch a fighter before its outfit or weapon is
        // in place.
        record.heroFullHp = std::max(record.heroFullHp, stats->maxHp);
        record.heroDamage = std::max(record.heroDamage, heldDamage(*body));
        continue;
      }
      const auto* brain = body->get<game::BOT>();
      if (!brain) continue;
      // A root not seen before gets the next free position: with two enemies listed, the third
      // gets 2 and is pushed there. Positions stay valid when the vector grows, where pointers
      // would not.
      auto [at, fresh] = seen_.try_emplace(root.index(), record.enemies.size());
      if (fresh)
        record.enemies.push_back({brain->Difficult, 0, 0, !!body->get<game::SetBotStoryMode>()});
      EnemySeen& enemy = record.enemies[at->second];
      enemy.fullHp = std::max(enemy.fullHp, stats->maxHp);
      enemy.damage = std::max(enemy.damage, heldDamage(*body));
    }
  }

 private:
  std::map<uint32_t, size_t> seen_;  // root index → entry of record.enemies
};

// "scene 5, story, victory, 48.2 s, kills 3, hero hp 41, stuck 0, astray 0, paid ..."
void readSummary(FightRecord& record) {
  // Scene, result and seconds are found by their place in the line, the counts by their prefix.
  // "scene 5" gives "5", and stod stops at the blank in "48.2 s" and gives 48.2.
  std::istringstream in(record.summary);
  std::string part;
  for (int i = 0; std::getline(in, part, ','); ++i) {
    if (!part.empty() && part[0] == ' ') part.erase(0, 1);
    if (i == 0 && part.rfind("scene ", 0) == 0) record.scene = part.substr(6);
    // A result already set, "capped", is kept, so playFight() must set it before this runs.
    if (i == 2 && record.result.empty()) record.result = part == "victory" ? "won" : "lost";
    if (i == 3) record.seconds = std::stod(part);
    if (part.rfind("kills ", 0) == 0) record.kills = std::stoi(part.substr(6));
    if (part.rfind("stuck ", 0) == 0) record.stuck = std::stoi(part.substr(6));
    if (part.rfind("astray ", 0) == 0) record.astray = std::stoi(part.substr(7));
    if (part.rfind("parked ", 0) == 0) record.parked = std::stoi(part.substr(7));
  }
}

// The chests a victory may bring come before its panel; each is answered once
// its buttons show. Ends with the panel's reward video taken or declined.
void answerEndWindows(app::Runtime& runtime, bool watchAds, FightRecord& record) {
  engine::World& world = runtime.world();
  engine::Store& store = runtime.store();
  for (int i = 0; i < kLongestWindowFrames; ++i) {
    // A video that was asked for plays out before anything else is touched.
    if (runtime.host().blocksInput()) {
      world.frame(kFrame);
      continue;
    }
    // A revive offer may come with the end of a fight; the fight waits behind it.
    if (world.timeScale() == 0) {
      engine::Object* answer =
          visibleButton(runtime, watchAds ? "b_receiveRevive" : "b_notNeedRevive");
      if (answer && tapObject(runtime, answer)) {
        record.taken.push_back(watchAds ? "revive-video" : "revive-declined");
        continue;
      }
    }
    // While a chest exists the branches below are not reached; until its buttons show, the loop
    // just steps frames.
    if (engine::ObjectRef chest = world.tryFind("ChestOpenInGame(Clone)")) {
      engine::Object* equip = visibleButton(runtime, "b_equip", chest.get());
      engine::Object* close = visibleButton(runtime, "b_destroyParent", chest.get());
      if (equip && close) {
        // kLastItem holds a number whose text form is the new item's key.
        const int won = weaponNumberOf(store, std::to_string(store.getInt(game::keys::kLastItem)));
        // Strictly better only: weapon 7 over an equipped 5 is logged as
        // "bonus-weapon-7-equipped", an equal one is closed.
        const bool better = won > weaponNumberOf(store, store.getString(game::keys::kWeapon));
        record.taken.push_back("bonus-weapon-" + std::to_string(won) + (better ? "-equipped" : ""));
        tapObject(runtime, better ? equip : close);
        continue;
      }
    } else if (engine::ObjectRef scroll = world.tryFind("ChestOpenScrollInGame(Clone)")) {
      engine::Object* take = visibleButton(runtime, "b_receiveScroll", scroll.get());
      engine::Object* close = visibleButton(runtime, "b_destroyParent2", scroll.get());
      if (take && close) {
        record.taken.push_back(watchAds ? "scroll-chest-video" : "scroll-chest-declined");
        tapObject(runtime, watchAds ? take : close);
        continue;
      }
    } else if (world.tryFind("defeatMainPrefab") && world.timeScale() > 0) {
      return;
    } else if (engine::ObjectRef rewards = world.tryFind("GetResourcesPlayMode")) {
      // The panel's buttons show a few seconds after the panel.
      engine::Object* buttons = rewards->child("resurcesContain");
      if (world.tryFind("victoryMainPrefab") && buttons && buttons->activeInHierarchy()) {
        // Declining takes no tap here; playFight() leaves the panel by its exit button.
        if (watchAds && tapObject(runtime, buttons->child("b_receive2")))
          record.taken.push_back("triple-reward");
        return;
      }
    }
    world.frame(kFrame);
  }
}
}  // namespace

FightRecord playFight(app::Runtime& runtime, int difficulty, bool watchAds) {
  engine::World& world = runtime.world();
  engine::Store& store = runtime.store();
  FightRecord record;
  // Read before the fight, because a bonus weapon may be equipped after it.
  record.heroWeapon = weaponNumberOf(store, store.getString(game::keys::kWeapon));
  // The very first PLAY opens the intro, which fades into level 1 by itself.
  for (int i = 0; i < kLongestIntroFrames && !game::findMainConfig(world); ++i) world.frame(kFrame);
  FighterWatch watch;
  app::Autoplay autoplay(runtime, difficulty);
  int frame = 0;
  // The limit counts simulated time, not real time, so a slow machine does not cut fights short.
  for (double elapsed = 0; elapsed < kLongestFight && !autoplay.finished(); elapsed += kFrame) {
    world.frame(kFrame);
    autoplay.afterFrame();
    if (++frame % kLookEvery == 0) watch.look(world, record);
  }
  if (!autoplay.finished()) record.result = "capped";
  record.summary = autoplay.summary();
  readSummary(record);
  answerEndWindows(runtime, watchAds, record);
  if (engine::Object* leave = visibleButton(runtime, "b_exit")) tapObject(runtime, leave);
  return record;
}

}  // namespace campaign
