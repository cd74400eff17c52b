// The in-world buttons of a fight scene, selected by the touched object's name.
#include <string>
#include <string_view>

#include "engine/core/world.h"
#include "game/fight/main_config.h"
#include "game/fight/match_services.h"
#include "game/fight/stats.h"
#include "game/host/ombrel_manager.h"
#include "game/host/reward_callback.h"
#include "game/profile/keys.h"

namespace game {

namespace {

constexpr float kPanelAway = 9999;  // along x, out of view

// The panel a button sits in: two levels above it.
engine::Object& panelOf(engine::Object& button) {
  engine::Object* parent = button.parentObject();
  engine::Object* panel = parent ? parent->parentObject() : nullptr;
  if (!panel) throw engine::MissingReference("\"" + button.name() + "\" is not inside a panel");
  return *panel;
}

void closeChest(engine::World& w, std::string_view chest, engine::ObjectRef tempWin) {
  w.destroy(w.find(chest));
  tempWin->setActive(true);
}

}  // namespace

void MainConfig::pressButton(engine::Object& button) {
  engine::World& w = world();
  const std::string& name = button.name();
  if (name == "b_exit") {
    requireAdService(w).ShowInterstitial();
    w.setTimeScale(1);
    w.requestScene("MainMenu");
  } else if (name == "b_play") {
    resume();
  } else if (name == "b_nextLevel") {
    requireAdService(w).ShowInterstitial();
    timerNextLevel = 0.01f;
    engine::Object& panel = panelOf(button);
    panel.setLocalPosition(panel.localPosition() + engine::Vec3(kPanelAway, 0));
  } else if (name == "b_restart") {
    requireAdService(w).ShowInterstitial();
    w.requestScene(w.sceneName());
  } else if (name == "b_receive2") {
    askForReward(std::string(outcomes::kGetResourcesPlaymode));
  } else if (name == "b_receiveScroll") {
    // The chest closes at once, whether or not the video is watched.
    askForReward(std::string(outcomes::kGetScrollPlaymode));
    closeChest(w, "ChestOpenScrollInGame(Clone)", tempWin);
  } else if (name == "b_destroyParent") {
    closeChest(w, "ChestOpenInGame(Clone)", tempWin);
  } else if (name == "b_equip") {
    w.store().setString(keys::kWeapon, std::to_string(w.store().getInt(keys::kLastItem)));
    closeChest(w, "ChestOpenInGame(Clone)", tempWin);
  } else if (name == "b_destroyParent2") {
    closeChest(w, "ChestOpenScrollInGame(Clone)", tempWin);
  } else if (name == "b_notNeed") {
    w.destroy(panelOf(button).ref());
    w.setTimeScale(1);
  } else if (name == "b_notNeedRevive") {
    // The hero is at 0 health while the offer is open: this hit is lethal,
    // unless the instant revive roll saves it. The fight resumes first, as
    // the hero waiting behind the offer takes no hit while it is paused.
    w.setTimeScale(1);
    w.find("HERO")->require<Stats>().DoDamage(1, 1);
    w.destroy(panelOf(button).ref());
  } else if (name == "b_receiveRevive") {
    w.destroy(button.ref());
    askForReward(std::string(outcomes::kReceiveRevive));
  }
}

}  // namespace game
