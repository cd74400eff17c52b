#include "game/fight/main_config.h"

#include <string>

#include "engine/core/parse.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/canvas_button.h"
#include "engine/render/text_label.h"
#include "game/fight/camera_lookup.h"
#include "game/fight/controll.h"
#include "game/fight/fight_hooks.h"
#include "game/fight/match_services.h"
#include "game/host/ombrel_manager.h"
#include "game/host/reward_callback.h"
#include "game/profile/keys.h"
#include "game/rewards/get_resources.h"
#include "game/widgets/button_click_effect.h"
#include "game/widgets/esc_close.h"
#include "game/widgets/text_online_unlocked.h"

namespace game {

namespace {

constexpr engine::Vec3 kPauseMenuParked{0, 999, 0};  // local to the camera, out of view
constexpr float kNextLevelDelay = 1.6f;              // seconds between "b_nextLevel" and the load
// Story levels up to here are played in order; from here on the next one is
// drawn from the scenes "18" to "22".
constexpr int kFirstRandomLevel = 18;
constexpr int kRandomLevelEnd = 23;  // excluded
// At this level the multiplayer arenas open.
constexpr std::string_view kOnlineLevel = "11";
constexpr int kMaxWinCoef = 15;  // bot strength follows the arena record, 0..15

// The on-screen buttons on obj and below it; the drop button may sit under
// the "releaseButton" holder.
void enableButtons(engine::Object& obj, bool enabled) {
  for (auto* button : obj.getAll<engine::CanvasButton>()) button->setEnabled(enabled);
  for (const engine::ObjectRef& c : obj.children())
    if (engine::Object* child = c.get()) enableButtons(*child, enabled);
}

std::string nextStoryScene(engine::World& w) {
  std::string level = w.store().getString(keys::kStoryLevel);
  if (engine::parseInt(level) < kFirstRandomLevel) return level;
  return std::to_string(w.random().range(kFirstRandomLevel, kRandomLevelEnd));
}

// A chest offer ("Dialog") brings its own end-of-fight panel.
engine::ObjectRef chestPanelTemplate(const engine::Object& dialog) {
  auto* offer = dialog.get<VictoryPanelOffer>();
  if (!offer) throw engine::MissingReference("the \"Dialog\" offer has no weapon bonus");
  return offer->victoryPanel();
}

}  // namespace

void MainConfig::awake() {
  engine::World& w = world();
  joy = w.find("Joystick");
  Canvas = w.find("Canvas");
  if (survival) t_death = w.find("t_death");
  releaseButton = w.tryFind("releaseButton");
  joy->setActive(false);
  if (engine::Object* drop = releaseButton.get()) enableButtons(*drop, false);
}

void MainConfig::start() {
  if (deathForWin == 0) deathForWin = static_cast<int>(players.size()) - 1;
  prepareEndPanels();
}

void MainConfig::prepareEndPanels() {
  engine::World& w = world();
  engine::Object* camera = mainCameraObject(w);
  if (!camera) return;  // no panel can show without one
  for (const engine::ObjectRef& from : {victoryMainPrefab, defeatMainPrefab}) {
    if (!from.get()) continue;
    engine::ObjectRef copy;
    {
      engine::BuildScope scope(w);  // it wakes when shown, as a copy made then would
      copy = w.instantiate(from, camera->position(), from->rotation(), camera->ref());
    }
    copy->setActive(false);
    readyPanels_.push_back({from, copy});
  }
}

void MainConfig::update() {
  engine::World& w = world();
  const float dt = w.deltaTime();
  levelTime += dt;

  if (timerNextLevel > 0) {
    timerNextLevel += dt;
    if (timerNextLevel > kNextLevelDelay) {
      w.requestScene(nextStoryScene(w));
      timerNextLevel = 0;
    }
  }

  if (startFight) {
    StartFight();
    startFight = false;
  }

  // A destroyed fighter's entry points at the player's fighter, so a bot
  // never aims at a gone one; without the player's fighter the nulls stay.
  if (!players.empty() && players[0].get())
    for (engine::ObjectRef& p : players)
      if (!p.get()) p = players[0];

  pauseKeys();

  if (engine::Object* hit = engine::touchedObject(w); hit && hit->compareTag("Button")) {
    hit->add<ButtonClickEffect>();
    pressButton(*hit);
  }

  if (survival) t_death->require<engine::TextLabel>().text = std::to_string(deathNum);

  if (deathNum == deathForWin && !gameEnd) Victory();
}

void MainConfig::StartFight() {
  joy->setActive(true);
  if (engine::Object* drop = releaseButton.get()) enableButtons(*drop, true);
  for (const engine::ObjectRef& p : players)
    if (engine::Object* body = p.get()) body->require<Controll>().startFight = true;
}

void MainConfig::Victory() {
  engine::World& w = world();
  requireAdService(w).ShowInterstitial();
  gameEnd = true;
  if (engine::Object* canvas = Canvas.get()) canvas->setActive(false);

  engine::Object& prefab = *victoryMainPrefab;
  engine::ObjectRef panel;
  if (prefab.name() != "Dialog") {
    panel = showPanel(victoryMainPrefab, "victoryMainPrefab");
  } else {
    prefab.setActive(true);
    tempWin = showPanel(chestPanelTemplate(prefab), "victoryMainPrefab");
    panel = tempWin;
  }

  engine::Store& store = w.store();
  if (StoryMode) {
    // Wider than int, so a level at the top of the range cannot wrap.
    const long long next =
        static_cast<long long>(engine::parseInt(store.getString(keys::kStoryLevel))) + 1;
    store.setString(keys::kStoryLevel, std::to_string(next));
    panelRewards(panel).StoryModeRes();
    if (store.getString(keys::kStoryLevel) == kOnlineLevel) {
      w.find("t_onlineUnlocked")->add<textOnlineUnlocked>();
      store.setInt(keys::kShowOnline, 1);
    }
  }
  if (multiplayerMode) {
    store.addInt(keys::kWins, 1);
    store.addInt(keys::kRank, w.random().range(9, 22));
    panelRewards(panel).MultiplayerModeRes(1);
    if (store.getInt(keys::kWinCoef) < kMaxWinCoef) store.addInt(keys::kWinCoef, 1);
  }
  if (engine::Object* held = tempWin.get()) held->setActive(false);
}

void MainConfig::Defeat() {
  // The game's own rule: a fight is decided once. A hero who falls after
  // winning would otherwise get a second panel and the defeat payout, and in
  // an arena the won fight would be counted as lost as well.
  if (gameEnd) return;
  engine::World& w = world();
  requireAdService(w).ShowInterstitial();
  gameEnd = true;
  Canvas->setActive(false);
  engine::ObjectRef panel = showPanel(defeatMainPrefab, "defeatMainPrefab");

  engine::Store& store = w.store();
  if (StoryMode) panelRewards(panel).StoryModeResDefeat();
  if (multiplayerMode) {
    store.addInt(keys::kLose, 1);
    panelRewards(panel).MultiplayerModeRes(2);
    if (store.getInt(keys::kWinCoef) > 0) store.addInt(keys::kWinCoef, -1);
  }
  if (survival) {
    panelRewards(panel).SurvivalModeRes(deathNum);
    const int best = store.getInt(keys::kSurvDeath);
    if (best < deathNum) store.setInt(keys::kSurvDeath, deathNum);
    showSurvivalScore(*panel, deathNum, best);
  }
}

// A survival run ends on what it was for: its kills against the best run.
void MainConfig::showSurvivalScore(engine::Object& panel, int kills, int best) {
  engine::Object* score = panel.descendant("t_survivalScore");
  engine::Object* record = panel.descendant("t_survivalBest");
  if (!score || !record) return;
  const std::string killed = "KILLS " + std::to_string(kills);
  const std::string before = "BEST " + std::to_string(best);
  score->require<engine::TextLabel>().text = killed;
  auto& bestText = record->require<engine::TextLabel>();
  if (kills > best)
    bestText.text = "NEW BEST!";
  else
    bestText.text = before;
  score->setActive(true);
  record->setActive(true);
}

void MainConfig::pauseKeys() {
  const auto* input = world().module<engine::Input>();
  if (!input) return;
  const bool key = input->actionPressed(engine::Action::Pause);
  engine::World& w = world();
  // A window (the settings over the pause menu, a chest after a victory)
  // takes Esc first: it closes, or while it waits (for a key, for the chest
  // to open) it keeps the key for itself.
  if (key && EscClose::answer(w)) return;
  if (pauseOpen_) {
    if (key) resume();
  } else if ((key || input->focusLost()) && !gameEnd && Canvas->activeSelf()) {
    PauseStart();
  }
}

void MainConfig::resume() {
  engine::World& w = world();
  w.setTimeScale(1);
  w.find("pauseMenu")->setLocalPosition(kPauseMenuParked);
  Canvas->setActive(true);
  pauseOpen_ = false;
}

void MainConfig::PauseStart() {
  engine::World& w = world();
  pauseOpen_ = true;
  requireAdService(w).ShowInterstitial();
  Canvas->setActive(false);
  engine::Object& menu = *w.find("pauseMenu");
  menu.setParent(requireMainCamera(w).ref());
  menu.setLocalPosition({0, 0, 0});
  w.setTimeScale(0);
}

engine::ObjectRef MainConfig::showPanel(engine::ObjectRef panelTemplate, const std::string& name) {
  engine::World& w = world();
  engine::Object& camera = requireMainCamera(w);
  engine::ObjectRef copy;
  for (ReadyPanel& ready : readyPanels_)
    if (ready.from == panelTemplate && ready.copy.get() && !ready.copy->activeSelf()) {
      copy = ready.copy;
      ready.copy = {};
      break;
    }
  if (copy.get()) {
    copy->setParent(camera.ref(), false);
    copy->setRotation(panelTemplate->rotation());
    copy->setActive(true);
  } else {
    copy = w.instantiate(panelTemplate, camera.position(), panelTemplate->rotation(), camera.ref());
  }
  copy->setLocalPosition({0, 0, 0});
  copy->setName(name);
  return copy;
}

void MainConfig::askForReward(const std::string& rewardName) {
  offerRewardedVideo(world(), rewardName);
}

MainConfig* findMainConfig(engine::World& world) {
  engine::Object* o = world.tryFind("_MainConfig").get();
  return o ? o->get<MainConfig>() : nullptr;
}

MainConfig& requireMainConfig(engine::World& world) {
  return world.find("_MainConfig")->require<MainConfig>();
}

void MainConfig::describe(engine::TypeBuilder<MainConfig>& b) {
  b.looksUpWhen("survival", {"t_death"});
  using M = MainConfig;
  b.looksUp({"Canvas", "Joystick", "pauseMenu", "t_onlineUnlocked", "HERO"});
  b.mayLoad({"MainMenu", "18", "19", "20", "21", "22"});
  b.field("StoryMode", &M::StoryMode)
      .field("multiplayerMode", &M::multiplayerMode)
      .field("survival", &M::survival)
      .field("players", &M::players)
      .field("startFight", &M::startFight)
      .field("deathNum", &M::deathNum)
      .field("deathForWin", &M::deathForWin)
      .field("victoryMainPrefab", &M::victoryMainPrefab)
      .field("defeatMainPrefab", &M::defeatMainPrefab)
      .field("gameEnd", &M::gameEnd)
      .field("joy", &M::joy)
      .field("releaseButton", &M::releaseButton)
      .field("levelTime", &M::levelTime)
      .field("Canvas", &M::Canvas)
      .field("t_death", &M::t_death)
      .field("tempWin", &M::tempWin)
      .field("timerNextLevel", &M::timerNextLevel)
      .op("StartFight", &M::StartFight)
      .op("Victory", &M::Victory)
      .op("Defeat", &M::Defeat)
      .op("PauseStart", &M::PauseStart);
}

}  // namespace game
