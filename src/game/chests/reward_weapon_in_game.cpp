/*
 * Counts story fights in the store and, when the count is full, turns its object into a paused
 * offer window hung on the main camera; otherwise the object destroys itself in start. update
 * polls the two buttons: declining restores time and destroys the window, while accepting only
 * requests a video. CreateWeapon later spends the weaponNum that start drew. Since start leaves
 * the time scale at 0, both ways of closing the window have to set it back to 1.
 */
#include "game/chests/reward_weapon_in_game.h"

#include <algorithm>

#include "engine/core/parse.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/chests/chest_anim_open.h"
#include "game/fight/camera_lookup.h"
#include "game/fight/main_config.h"
#include "game/host/reward_callback.h"
#include "game/profile/keys.h"
#include "game/profile/weapon_collector.h"

namespace game {

namespace {
constexpr int kFightsPerOffer = 3;
constexpr int kFirstOfferedWeapon = 15;
constexpr engine::Vec3 kBesideHero{4.5f, 0, 0};
}  // namespace

void rewardWeaponInGame::start() {
  engine::World& w = world();
  MainConfig* match = findMainConfig(w);
  if (match && match->StoryMode) {
    engine::Store& store = w.store();
    // The count is raised before the test, so stored values run 0, 1, 2 and the third fight makes
    // the offer and resets it to 0.
    store.addInt(keys::kDoWeapRew, 1);
    if (store.getInt(keys::kDoWeapRew) >= kFightsPerOffer) {
      // Later levels offer stronger weapons: 15..17 on level 1, up to 15..33.
      const int level = engine::parseInt(w.sceneName());
      // Level 5 gives min(7, 19) + 14 = 21; from level 17 on the cap holds it at 33. The range
      // call excludes its upper end, hence last + 1.
      const int last = std::min(level + 2, 19) + 14;
      weaponNum = w.random().range(kFirstOfferedWeapon, last + 1);
      showWeaponPicture(w, weaponNum, *weapon_icon);
      object().setParent(requireMainCamera(w).ref());
      object().setLocalPosition({0, 0, 0});
      store.setInt(keys::kDoWeapRew, 0);
      w.setTimeScale(0);
      return;
    }
  }
  w.destroy(object().ref());
}

void rewardWeaponInGame::update() {
  engine::World& w = world();
  engine::Object* hit = engine::touchedObject(w);
  if (!hit || !hit->compareTag("Button")) return;
  if (hit->name() == "b_receiveWeapon") offerRewardedVideo(w, outcomes::kReceiveGameWeapon);
  if (hit->name() == "b_notNeedWeap") {
    w.setTimeScale(1);
    // The window is the button's grandparent, so one more or one fewer level in the scene would
    // destroy the wrong object.
    engine::Object* parent = hit->parentObject();
    engine::Object* window = parent ? parent->parentObject() : nullptr;
    if (!window) throw engine::MissingReference("\"b_notNeedWeap\" is not inside a window");
    w.destroy(window->ref());
  }
}

void rewardWeaponInGame::CreateWeapon() {
  engine::World& w = world();
  w.setTimeScale(1);
  const auto& collector = w.find("_WeaponCollector")->require<WeaponCollector>();
  engine::Vec3 at = w.find("HERO")->position() + kBesideHero;
  engine::ObjectRef weapon =
      w.instantiate(weaponTemplate(collector, weaponNum), at, object().rotation());
  w.instantiate(w.find("weaponHere"), weapon->position(), weapon->rotation());
  w.destroy(object().ref());
}

void rewardWeaponInGame::describe(engine::TypeBuilder<rewardWeaponInGame>& b) {
  using R = rewardWeaponInGame;
  b.field("weapon_icon", &R::weapon_icon)
      .field("weaponNum", &R::weaponNum)
      .op("CreateWeapon", &R::CreateWeapon)
      .looksUp({"_MainConfig", "_WeaponCollector", "HERO", "weaponHere"});
}

}  // namespace game
