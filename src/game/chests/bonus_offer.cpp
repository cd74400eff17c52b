#include "game/chests/bonus_offer.h"

#include <array>
#include <string_view>

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "game/chests/chest_anim_open.h"
#include "game/fight/camera_lookup.h"
#include "game/fight/main_config.h"
#include "game/profile/keys.h"

namespace game {

namespace {

constexpr float kChestDelay = 1.5f;     // seconds between the dialog and its chest
constexpr float kChestOut = -99999;     // the timer once the chest was made
constexpr float kTowardViewer = -3.0f;  // the chest's depth in front of the camera

// The story levels (as "StoryLevel" reads while they are played) whose
// victory brings the scroll chest.
constexpr std::array<std::string_view, 7> kScrollLevels = {"20", "28", "40", "55",
                                                           "70", "85", "100"};

// A copy of the chest window on the camera, a little toward the viewer.
engine::ObjectRef chestOnCamera(engine::World& w, engine::ObjectRef chestTemplate) {
  engine::Object& camera = requireMainCamera(w);
  engine::ObjectRef chest =
      w.instantiate(chestTemplate, camera.position(), chestTemplate->rotation(), camera.ref());
  engine::Vec3 at = chest->localPosition();
  chest->setLocalPosition({at.x, at.y, at.z + kTowardViewer});
  return chest;
}

}  // namespace

void NewWeaponBonus::update() {
  engine::World& w = world();
  timer += w.deltaTime();
  if (timer <= kChestDelay) return;
  engine::ObjectRef chest = chestOnCamera(w, ChestOpen);
  auto& opening = chest->require<ChestAnimOpen>();
  opening.chestType = chestType;
  opening.chestAmount = 0;
  // The menu marks its weapons button.
  w.store().setInt(keys::kHaveNewWeap, 1);
  timer = kChestOut;
}

void NewWeaponBonusScroll::start() {
  if (!ActiveOnStart) return;
  engine::World& w = world();
  const std::string level = w.store().getString(keys::kStoryLevel);
  for (std::string_view listed : kScrollLevels)
    if (level == listed) requireMainConfig(w).victoryMainPrefab = object().ref();
  object().setActive(false);
}

void NewWeaponBonusScroll::update() {
  engine::World& w = world();
  timer += w.deltaTime();
  if (timer <= kChestDelay) return;
  chestOnCamera(w, ChestOpen);
  timer = kChestOut;
}

void NewWeaponBonus::describe(engine::TypeBuilder<NewWeaponBonus>& b) {
  b.field("ChestOpen", &NewWeaponBonus::ChestOpen)
      .field("endLevelPref", &NewWeaponBonus::endLevelPref)
      .field("chestType", &NewWeaponBonus::chestType)
      .field("timer", &NewWeaponBonus::timer);
}

void NewWeaponBonusScroll::describe(engine::TypeBuilder<NewWeaponBonusScroll>& b) {
  using S = NewWeaponBonusScroll;
  b.field("ChestOpen", &S::ChestOpen)
      .field("endLevelPref", &S::endLevelPref)
      .field("timer", &S::timer)
      .field("ActiveOnStart", &S::ActiveOnStart)
      .looksUp({"_MainConfig"});
}

}  // namespace game
