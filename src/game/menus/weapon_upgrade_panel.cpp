/*
 * Shows what an upgrade of one weapon costs, lets the player pick a rune, and carries out the
 * purchase. SetUpgradePanel chooses the weapon and derives the price from its level; SetRunesCount
 * and CheckUpdateButton then show that price against the store. A touch goes from update() to
 * touched(), which either records the chosen rune or calls upgrade(). After paying, refresh() runs
 * the whole display again, since the new level changes the price. The "Button" tag carries the
 * result of the affordability check from CheckUpdateButton to touched().
 */
#include "game/menus/weapon_upgrade_panel.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/errors.h"
#include "engine/core/math.h"
#include "engine/core/parse.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/menus/menu.h"
#include "game/menus/weapon_tiers.h"
#include "game/profile/keys.h"
#include "game/profile/weapon_record.h"

namespace game {

namespace {

// The scroll button: damage +5, critical chance +1, the level unchanged.
constexpr std::string_view kScrollIncrement = "0;0;0;5;1;0;0;0;0";

constexpr int kGoldPerRune = 1000;
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kScrollReady{1, 0, 0.73f, 1};

engine::TextLabel& labelOf(engine::Object& o) {
  return o.require<engine::TextLabel>();
}

}  // namespace

// Searches only below this panel, so an object of the same name elsewhere on the screen is not
// taken. A missing part throws, which lets callers use the result without a check.
engine::Object& weaponUpgradePanel::part(std::string_view name) const {
  engine::Object* found = object().descendant(name);
  if (!found)
    throw engine::MissingReference("the upgrade panel has no \"" + std::string(name) + "\"");
  return *found;
}

// Multiplied in 64 bits before the clamp: 3,000,000 runes would make 3,000,000,000 gold, which is
// past the int range and is held at 2,147,483,647.
int weaponUpgradePanel::runeGold() const {
  return engine::clampedInt(static_cast<long long>(runeReq) * kGoldPerRune);
}

// The icon comes from the list tile named after the weapon, skipping tiles that are being
// destroyed. If several match the last one wins, and if none does the panel's own sprite supplies
// the art.
void weaponUpgradePanel::SetUpgradePanel(const std::string& ss) {
  engine::World& w = world();
  engine::Object* shown = &object();
  for (const engine::ObjectRef& tile : w.findAllWithTag("Item"))
    if (engine::Object* t = tile.get(); t && !t->destroying() && t->name() == ss) shown = t;
  part("weaponIconUpgrade").require<engine::SpriteRenderer>().art =
      shown->require<engine::SpriteRenderer>().art;
  itemName = ss;
  const int level = WeaponRecord(w.store().getString(ss)).number(kLevelField);
  // Two runes per level, with levels below 1 counted as 1: level 0 or 1 costs 2 runes, level 4
  // costs 8. This must be set before SetRunesCount, which prints it.
  runeReq = engine::clampedInt(2LL * std::max(level, 1));
  SetRunesCount();
}

// Keeps the two parts that each rune touch moves, so touched() need not search for them again.
void weaponUpgradePanel::start() {
  runeSelectBg = part("runeSelectBg").ref();
  upgradeButtonPanel = part("upgradeButtonPanel").ref();
  CheckUpdateButton();
}

void weaponUpgradePanel::SetRunesCount() {
  engine::Store& store = world().store();
  // Each rune's count, on "t_" + its key; the scroll has a counter of its own.
  for (const UpgradeChoice& choice : kUpgradeChoices) {
    if (resourceByKey(choice.resource)->kind != ResourceKind::rune) continue;
    const std::string_view key = choice.resource;
    const int owned = store.getInt(key);
    engine::TextLabel& label = labelOf(part("t_" + std::string(key)));
    label.text = std::to_string(owned) + "/" + std::to_string(runeReq);
    // Owning exactly the required number is enough, so 4/4 is shown as ready.
    label.color = owned < runeReq ? kShortTint : kReadyTint;
  }
  const int scrolls = store.getInt(keys::kScrollUpgrade);
  engine::TextLabel& scroll = labelOf(part("t_scrollUpgrade"));
  scroll.text = std::to_string(scrolls) + "/1";
  scroll.color = scrolls > 0 ? kReadyTint : kShortTint;
  labelOf(part("t_runeCost")).text = std::to_string(runeGold());
}

// Both buttons lose their tag first and get "Button" back only if their price can be met, so a
// button that was payable before the last purchase does not stay live.
void weaponUpgradePanel::CheckUpdateButton() {
  engine::Store& store = world().store();
  engine::Object& runeButton = part("bb_upgrade");
  engine::Object& scrollButton = part("bb_upgradeScroll");
  runeButton.setTag("Untagged");
  scrollButton.setTag("Untagged");
  // With no rune chosen yet, nothing counts as owned.
  const int owned = curRunePrefName.empty() ? 0 : store.getInt(curRunePrefName);
  const bool goldEnough = store.getInt(keys::kGold) >= runeGold();
  engine::TextLabel& cost = labelOf(part("t_runeCost"));
  if (owned >= runeReq && goldEnough) {
    runeButton.require<engine::SpriteRenderer>().color = kReadyTint;
    runeButton.setTag("Button");
    cost.color = kWhite;
  } else {
    // Each shortage has its own sign: too few runes grey the button, too little gold turns the
    // price red.
    if (owned < runeReq) runeButton.require<engine::SpriteRenderer>().color = kDisabledTint;
    if (!goldEnough) cost.color = kShortTint;
  }
  auto& icon = part("bb_upgradeScrollIco").require<engine::SpriteRenderer>();
  if (store.getInt(keys::kScrollUpgrade) >= 1) {
    icon.color = kScrollReady;
    scrollButton.setTag("Button");
  } else {
    icon.color = kDisabledTint;
  }
}

// Adds field by field to the stored record: "0;0;1;0;0;15;0;0;0" raises the third field by 1 and
// the sixth by 15. It takes no payment; upgrade() does that before calling it.
void weaponUpgradePanel::AddStatsToItem(const std::string& fullItem) {
  engine::World& w = world();
  const WeaponRecord record(w.store().getString(itemName));
  const std::string upgraded = record.incremented(WeaponRecord(fullItem)).str();
  w.log().info(upgraded + "   i:" + std::to_string(record.fieldCount()) + "     addChar:" + "1");
  w.store().setString(itemName, upgraded);
}

void weaponUpgradePanel::update() {
  if (engine::Object* hit = engine::touchedObject(world())) touched(*hit);
}

void weaponUpgradePanel::touched(engine::Object& hit) {
  engine::World& w = world();
  const std::string name = hit.name();
  if (hit.compareTag("Rune")) {
    if (name == "b_close") w.destroy(object().ref());
    runeSelectBg->setPosition(hit.position());
    selectedRune = name;
    upgradeButtonPanel->setLocalPosition({0, 0, 0});
    // A name that is not in the table leaves the earlier resource and increment in place.
    for (const UpgradeChoice& rune : kUpgradeChoices)
      if (rune.object == name) {
        curRunePrefName = rune.resource;
        itemHash = rune.increment;
      }
    // The newly chosen rune may be affordable where the last one was not, so the button is judged
    // again.
    CheckUpdateButton();
  }
  // upgrade() does not compare balances itself; it relies on this tag having been set by
  // CheckUpdateButton.
  if (!hit.compareTag("Button")) return;
  if (name == "bb_upgrade")
    upgrade(curRunePrefName, runeReq, runeGold(), itemHash, curRunePrefName == keys::kFireRune);
  // The scroll button has a flat price of one scroll and no gold, whatever the weapon's level.
  if (name == "bb_upgradeScroll")
    upgrade(keys::kScrollUpgrade, 1, 0, std::string(kScrollIncrement), false);
}

// resource and increment can refer to curRunePrefName and itemHash themselves, so those members
// must not change while this runs.
void weaponUpgradePanel::upgrade(std::string_view resource, int amount, int gold,
                                 const std::string& increment, bool fire) {
  engine::World& w = world();
  engine::Store& store = w.store();
  // Tried before paying: a damaged record ends here and keeps the player's runes.
  applyIncrement(store.getString(itemName), increment);
  part("s_upgradeWeapon").require<engine::AudioSource>().play();
  w.find("Menu")->require<Menu>().SetGoldGem(-gold, 0);
  store.addInt(resource, -static_cast<long long>(amount));
  AddStatsToItem(increment);
  // The fire rune's increment raises only the level field, so the number of fire upgrades is
  // counted under a separate key for the weapon.
  if (fire) {
    const std::string key = keys::fireUpgradeKey(itemName);
    store.addInt(key, 1);
  }
  refresh();
}

// Runs after the record is stored, because the price is read from it: going from level 1 to 2
// raises the cost from 2 runes to 4. The buttons come last, as they compare against that new
// price.
void weaponUpgradePanel::refresh() {
  engine::World& w = world();
  SetUpgradePanel(itemName);  // counts the runes again too
  w.sendMessage(w.find("itemsCharacteristics"), "SetSelected", itemName);
  CheckUpdateButton();
}

void weaponUpgradePanel::describe(engine::TypeBuilder<weaponUpgradePanel>& b) {
  b.looksUp({"Menu", "itemsCharacteristics"});
  b.field("itemName", &weaponUpgradePanel::itemName)
      .field("runeReq", &weaponUpgradePanel::runeReq)
      .field("selectedRune", &weaponUpgradePanel::selectedRune)
      .field("curRunePrefName", &weaponUpgradePanel::curRunePrefName)
      .field("itemHash", &weaponUpgradePanel::itemHash)
      .op("SetUpgradePanel", &weaponUpgradePanel::SetUpgradePanel)
      .op("AddStatsToItem", &weaponUpgradePanel::AddStatsToItem);
}

}  // namespace game
