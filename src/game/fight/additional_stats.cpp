/*
 * Adds the player's stored skill levels and the equipped item's bonuses to the weapon's WeaponMain
 * and Rigidbody2D. update waits for time to pass, removes the component and then calls apply. The
 * bonuses are added to the values already there, so a second run would count them twice.
 */
#include "game/fight/additional_stats.h"

#include <algorithm>

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/fight/weapon_main.h"
#include "game/profile/keys.h"
#include "game/profile/weapon_record.h"

namespace game {
namespace {
constexpr float kCritPerSkillLevel = 0.15f;
constexpr float kFirePerRune = 3;
constexpr float kBackPercentPerSkillLevel = 5;
constexpr float kMinDrag = 0.001f;  // a weapon never slides without any drag
}  // namespace

void AdditionalStats::update() {
  timer += world().deltaTime();
  // Frames with a zero time step leave the timer at 0 and postpone the set-up.
  if (timer <= 0) return;
  // Gone before the set-up runs: a bad record ends the set-up, never repeats it.
  world().destroy(*this);
  apply();
}

void AdditionalStats::apply() {
  engine::Store& store = world().store();
  auto& stats = object().require<WeaponMain>();
  auto& body = object().require<engine::Rigidbody2D>();
  weapon = store.getString(keys::kWeapon);
  stats.critDamage += kCritPerSkillLevel * static_cast<float>(store.getInt(keys::kCritDamage));
  stats.lifeSteal += static_cast<float>(store.getInt(keys::kLifeSteal));
  stats.backDamage +=
      kBackPercentPerSkillLevel * static_cast<float>(store.getInt(keys::kBackDamage));
  stats.fireDamage += kFirePerRune * static_cast<float>(store.getInt(keys::fireUpgradeKey(weapon)));
  // The field changes meaning here, from the item's key to the record stored under it, so the rune
  // lookup above has to come first.
  weapon = store.getString(weapon);
  const WeaponRecord record(weapon);
  auto field = [&record](int f) { return static_cast<float>(record.number(f)); };
  stats.damage += field(kDamageField);
  stats.chanceCrit += field(kCritChanceField);
  // Record numbers are scaled: 25 adds 0.25 here, while below 500 adds 0.5 drag and 5 adds 0.5
  // mass.
  stats.stunCoeficient += field(kStunField) / 100;
  stats.chanceDisarm += field(kDisarmChanceField);
  body.setDrag(std::max(body.drag() + field(kDragField) / 1000, kMinDrag));
  body.setMass(body.mass() + field(kMassField) / 10);
}

void AdditionalStats::describe(engine::TypeBuilder<AdditionalStats>& b) {
  b.field("weapon", &AdditionalStats::weapon).field("timer", &AdditionalStats::timer);
}

}  // namespace game
