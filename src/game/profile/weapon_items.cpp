/*
 * Applies changes to the owned weapons, the item counter and the equipped key to a working copy
 * and writes them to the store. Both add and addWeaponItemToStore build a plain record and pass it
 * to create, which takes the next number and extends the list; only add may then equip the new
 * item.
 */
#include "game/profile/weapon_items.h"

#include <algorithm>

#include "engine/core/math.h"
#include "engine/core/parse.h"
#include "game/profile/keys.h"
#include "game/profile/weapon_record.h"

namespace game {

std::vector<std::string> listedKeys(std::string_view items) {
  if (items.empty()) return {};
  return engine::split(items, kFieldSeparator);
}

std::string withoutKey(std::string_view items, std::string_view key) {
  std::vector<std::string> kept;
  for (std::string& listed : listedKeys(items))
    if (listed != key) kept.push_back(std::move(listed));
  return engine::join(kept, kFieldSeparator);
}

WeaponItems WeaponItems::load(const engine::Store& store) {
  return {store.getString(keys::kItems), store.getInt(keys::kLastItem),
          store.getString(keys::kWeapon)};
}

void WeaponItems::save(engine::Store& store) const {
  store.setString(keys::kItems, items);
  store.setInt(keys::kLastItem, lastItem);
  store.setString(keys::kWeapon, weapon);
}

// Writes the record, then "items", then "lastItem", in that order.
std::string WeaponItems::create(engine::Store& store, std::string_view record) {
  // An edited "lastItem" at the 32-bit top stays there (its record is written anew).
  lastItem = engine::clampedInt(static_cast<long long>(lastItem) + 1);
  std::string key = keys::itemKey(lastItem);
  // Whole keys are compared, so with "12" listed the key "1" still counts as absent. A key can
  // already be listed when the counter is held at its upper limit; it is then not appended a
  // second time.
  const std::vector<std::string> listed = listedKeys(items);
  if (items.empty())
    items = key;
  else if (std::find(listed.begin(), listed.end(), key) == listed.end())
    items += kFieldSeparator + key;
  // The record is set before the list that names it, so the list in the store does not gain a key
  // whose record is still unwritten.
  store.setString(key, record);
  store.setString(keys::kItems, items);
  store.setInt(keys::kLastItem, lastItem);
  store.requireDurableCommit();  // a weapon bought, crafted or won outlasts a power cut
  return key;
}

std::string WeaponItems::add(engine::Store& store, int weaponNumber) {
  std::string key = create(store, WeaponRecord::plain(weaponNumber).str());
  // Tests the store and not the copy's own weapon, which may be out of date.
  if (store.getString(keys::kWeapon).empty()) equip(store, key);
  return key;
}

void WeaponItems::remove(engine::Store& store, std::string_view key) {
  items = withoutKey(items, key);
  store.setString(keys::kItems, items);
}

void WeaponItems::equip(engine::Store& store, std::string_view key) {
  weapon = key;
  store.setString(keys::kWeapon, weapon);
}

std::string addWeaponItemToStore(engine::Store& store, int weaponNumber) {
  WeaponItems fromStore = WeaponItems::load(store);
  return fromStore.create(store, WeaponRecord::plain(weaponNumber).str());
}

}  // namespace game
