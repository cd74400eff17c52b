/*
 * Fills the detail view of one owned weapon by adding the bonuses in its stored record to the
 * stats of its catalogue template. The argument is the profile key of that record, and an empty
 * one hides the view and brings the help legend back. Otherwise the delete button is set and the
 * view swapped in first, then the record is read and the labels are written by child name.
 */
#include "game/menus/item_selected.h"

#include <algorithm>
#include <string>

#include "engine/core/math.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/fight/weapon_main.h"
#include "game/menus/number_text.h"
#include "game/menus/weapon_tiers.h"
#include "game/profile/keys.h"
#include "game/profile/weapon_collector.h"
#include "game/profile/weapon_record.h"

namespace game {

namespace {

constexpr engine::Vec3 kHidden{999, 999, 0};        // local
constexpr engine::Vec3 kLegendAway{999, 999, 999};  // world
constexpr float kMinDrag = 0.001f;
constexpr float kFireShown = 1.75f;  // the template's fire damage is shown weighted by this

// Fire damage a player reads for n fire upgrades of 3 each, with the burn's
// later ticks counted in: 3n + 3n/2 + 3n/4 in whole numbers.
int fireBonus(int n) {
  // Each part is cut to a whole number on its own: n = 1 gives 3 + 1 + 0 = 4, n = 3 gives 9 + 4 +
  // 2 = 15. A negative n counts as none, and the 64-bit sum is clamped to int.
  const long long tick = 3LL * std::max(n, 0);
  return engine::clampedInt(tick + tick / 2 + tick / 4);
}

}  // namespace

void itemSelected::SetSelected(const std::string& ss) {
  engine::World& w = world();
  engine::Object& view = object();
  engine::Object& legend = *w.find("helpLegend");
  if (ss.empty()) {
    view.setLocalPosition(kHidden);
    legend.setLocalPosition({0, 0, 0});
    return;
  }
  engine::Store& store = w.store();
  engine::Object& remove = *w.find("b_delete");
  // The profile keys are compared, not the records, so a second weapon with identical stats can
  // still be deleted.
  const bool equipped = ss == store.getString(keys::kWeapon);
  remove.require<engine::SpriteRenderer>().color = equipped ? kDisabledTint : kShortTint;
  remove.setTag(equipped ? "Untagged" : "Button");
  // The explanation is optional: a button without this child is left as it is.
  if (engine::Object* why = remove.child("t_deleteWhy")) why->setActive(equipped);
  legend.setPosition(kLegendAway);
  view.setLocalPosition({0, 0, 0});

  const WeaponRecord record(store.getString(ss));
  const auto& catalogue = w.find("_WeaponCollector")->require<WeaponCollector>();
  engine::ObjectRef weapon = weaponTemplate(catalogue, record.weaponNumber());
  const auto& stats = weapon->require<WeaponMain>();
  const auto& body = weapon->require<engine::Rigidbody2D>();
  // Fire upgrades are counted under a profile key of their own, derived from the weapon's key, and
  // not in the record.
  const int fireUpgrades = store.getInt(keys::fireUpgradeKey(ss));
  // Converted to float so that the divisions below keep their fractions.
  auto field = [&record](int f) { return static_cast<float>(record.number(f)); };

  // Read as each label is written, so a bad field leaves the labels before it.
  for (const engine::ObjectRef& c : view.children()) {
    engine::Object* child = c.get();
    auto* label = child ? child->get<engine::TextLabel>() : nullptr;
    if (!label) continue;
    const std::string& name = child->name();
    if (name == "t_weapName") label->text = stats.weaponName;
    if (name == "t_weaponLevel") label->text = record.text(kLevelField);
    if (name == "t_dmg") label->text = numberText(stats.damage + field(kDamageField));
    if (name == "t_crit")
      label->text = numberText(stats.chanceCrit + field(kCritChanceField)) + "%";
    // The bonus is in hundredths: a template's 1.5 with a field of 45 reads "x 1.95".
    if (name == "t_stun")
      label->text = "x " + numberText(stats.stunCoeficient + field(kStunField) / 100);
    if (name == "t_disarm")
      label->text = numberText(stats.chanceDisarm + field(kDisarmChanceField)) + "%";
    // The bonus is in thousandths, and a sum below kMinDrag, negative ones included, is shown as
    // kMinDrag.
    if (name == "t_fly")
      label->text = numberText(std::max(body.drag() + field(kDragField) / 1000, kMinDrag));
    // Weight is shown as ten times the mass, and the field holds tenths of a mass unit: mass 1.2
    // with a field of 4 gives 12 + 4 = 16.
    if (name == "t_weight")
      label->text = numberText(10 * body.mass() + field(kMassField) / 10 * 10);
    // Only the template's part is weighted. Fire damage 10 with two upgrades gives 17.5 + (6 + 3 +
    // 1) = 27.5.
    if (name == "t_fireDmg")
      label->text =
          numberText(kFireShown * stats.fireDamage + static_cast<float>(fireBonus(fireUpgrades)));
    if (name == "t_lifeSteal") label->text = numberText(stats.lifeSteal) + "%";
  }
}

void itemSelected::describe(engine::TypeBuilder<itemSelected>& b) {
  b.op("SetSelected", &itemSelected::SetSelected)
      .looksUp({"helpLegend", "b_delete", "_WeaponCollector"});
}

}  // namespace game
