#pragma once
// The owned weapons in the profile: the list "items" (item keys oldest first,
// joined with ';', "" is the empty list), the counter "lastItem" (numbers are
// never reused) and the equipped key "weapon". Each item's record lives under
// its item key; see weapon_record.h.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/store.h"

namespace game {

// The item keys of a list; the empty list has none.
std::vector<std::string> listedKeys(std::string_view items);
// The list without any occurrence of key, order kept.
std::string withoutKey(std::string_view items, std::string_view key);

// A working copy of the three weapon keys, as the menu keeps it while its scene
// lives. Each operation changes the copy and writes the store at once, but it
// counts from the copy, not the store. An item added from the store
// (addWeaponItemToStore, the weapon chests) is therefore unknown to a copy
// loaded before it: call reload() before each add, create and remove, or the
// next add hands out that item's number again and drops its key from the list.
// The first start deliberately adds from an empty copy, so a rerun after an
// interrupted first start writes item 1 again.
struct WeaponItems {
  std::string items;
  int lastItem = 0;
  std::string weapon;

  static WeaponItems load(const engine::Store& store);
  void reload(const engine::Store& store) { *this = load(store); }
  // Writes all three keys from the copy.
  void save(engine::Store& store) const;

  // A new item of weapon number weaponNumber with every other field zero;
  // equipped when the stored "weapon" is empty. Returns the new item key.
  std::string add(engine::Store& store, int weaponNumber);
  // A new item holding record as given (crafting); "weapon" is not touched.
  std::string create(engine::Store& store, std::string_view record);
  // Takes every occurrence of key out of the list. Its record and its
  // fire-upgrade count stay in the store; nothing reads them again.
  void remove(engine::Store& store, std::string_view key);
  // A plain write of "weapon".
  void equip(engine::Store& store, std::string_view key);
};

// The add used outside the menu (weapon chests): counts from the stored
// "items" and "lastItem", writes the record, "items" and "lastItem", and
// never equips. Returns the new item key.
std::string addWeaponItemToStore(engine::Store& store, int weaponNumber);

}  // namespace game
