/*
 * Follows the weapon keys of a profile as items are added, crafted, equipped and removed.
 * WeaponItems is an in-memory copy of items, lastItem and weapon, whose operations change the copy
 * and the store together, while addWeaponItemToStore works on the store alone. A copy must
 * therefore be reloaded after anything else has written those keys. Item numbers come from
 * lastItem rather than from the list, so removing an item never frees its number.
 */
#include "game/profile/weapon_items.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/store/memory_store.h"
#include "game/profile/first_start.h"
#include "game/profile/weapon_record.h"

namespace game {
namespace {

using engine::MemoryStore;

void expectCopyMatchesStore(const WeaponItems& copy, const MemoryStore& store) {
  EXPECT_EQ(copy.items, store.getString("items"));
  EXPECT_EQ(copy.lastItem, store.getInt("lastItem"));
  EXPECT_EQ(copy.weapon, store.getString("weapon"));
}

// The profile's weapon keys through a fresh game: the menu reloads its copy
// before each operation, as it does in play.
TEST(WeaponItems, WorkedExampleFromAFreshProfile) {
  // One operation and the state expected after it. The map names only the keys worth checking at
  // that step, and byMenu is false where the step writes past the menu's copy, which is then stale
  // until the next reload.
  struct Step {
    const char* what;
    std::function<void(MemoryStore&, WeaponItems&)> act;
    int lastItem;
    std::map<std::string, std::string> strings;
    bool byMenu = true;
  };
  // The steps share one store and build on each other, so their order matters: item 2 must be
  // bought before its rune, and item 3 crafted before it is equipped.
  const std::vector<Step> steps = {
      {"first start",
       [](MemoryStore& s, WeaponItems&) {
         engine::Random random(1);
         ensureFirstStart(s, random);
       },
       1,
       {{"items", "1"}, {"1", "1;0;0;0;0;0;0;0;0"}, {"weapon", "1"}},
       false},
      {"buy weapon 20",
       [](MemoryStore& s, WeaponItems& menu) { EXPECT_EQ(menu.add(s, 20), "2"); },
       2,
       {{"items", "1;2"}, {"2", "20;0;0;0;0;0;0;0;0"}, {"weapon", "1"}}},
      {"craft",
       [](MemoryStore& s, WeaponItems& menu) {
         // The given record is stored unchanged under the next number, and the equipped weapon
         // stays 1.
         EXPECT_EQ(menu.create(s, "12;crafted;7;-3;4;55;0;0;6"), "3");
       },
       3,
       {{"items", "1;2;3"}, {"3", "12;crafted;7;-3;4;55;0;0;6"}, {"weapon", "1"}}},
      {"star rune on item 2",
       [](MemoryStore& s, WeaponItems&) {
         // Only the record changes: 20;0;0;0;0 plus 1 in field 2 and 2 in field 4 gives
         // 20;0;1;0;2. The list and lastItem are not touched.
         s.setString("2", applyIncrement(s.getString("2"), "0;0;1;0;2;0;0;0;0"));
       },
       3,
       {{"2", "20;0;1;0;2;0;0;0;0"}},
       false},
      {"equip item 3",
       [](MemoryStore& s, WeaponItems& menu) { menu.equip(s, "3"); },
       3,
       {{"weapon", "3"}}},
      {"remove item 2",
       [](MemoryStore& s, WeaponItems& menu) { menu.remove(s, "2"); },
       3,
       {{"items", "1;3"}, {"2", "20;0;1;0;2;0;0;0;0"}, {"weapon", "3"}}},
      {"next add",
       [](MemoryStore& s, WeaponItems& menu) { EXPECT_EQ(menu.add(s, 5), "4"); },
       4,
       {{"items", "1;3;4"}, {"4", "5;0;0;0;0;0;0;0;0"}, {"weapon", "3"}}},
  };

  MemoryStore store;
  WeaponItems menu;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    menu.reload(store);
    step.act(store, menu);
    EXPECT_EQ(store.getInt("lastItem"), step.lastItem);
    for (const auto& [key, value] : step.strings) EXPECT_EQ(store.getString(key), value) << key;
    // The menu's own operations keep its copy in step with the store.
    if (step.byMenu) expectCopyMatchesStore(menu, store);
  }
}

TEST(WeaponItems, ListedKeys) {
  // An empty list has no keys, not one empty key.
  EXPECT_TRUE(listedKeys("").empty());
  EXPECT_EQ(listedKeys("7"), std::vector<std::string>{"7"});
  EXPECT_EQ(listedKeys("1;3"), (std::vector<std::string>{"1", "3"}));
}

// Removal drops every occurrence and only the list; numbers are never reused.
TEST(WeaponItems, RemoveKeepsOrderAndNeverReusesNumbers) {
  struct Case {
    const char* items;
    const char* key;
    const char* left;
    const char* afterNextAdd;
  };
  // The rows remove the first, middle and last key, a repeated key, a key that is not listed, the
  // only key, and a key from an empty list.
  const Case cases[] = {
      {"1;2;3", "1", "2;3", "2;3;4"},
      {"1;2;3", "2", "1;3", "1;3;4"},
      {"1;2;3", "3", "1;2", "1;2;4"},
      {"1;2;1;3;1", "1", "2;3", "2;3;4"},
      {"1;2;3", "9", "1;2;3", "1;2;3;4"},
      {"3", "3", "", "4"},
      {"", "1", "", "4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.items) + " - " + c.key);
    MemoryStore store;
    store.setString("items", c.items);
    // Every case starts at 3, so the next add gets 4 even when key 3 was just removed or the list
    // is empty.
    store.setInt("lastItem", 3);
    store.setString("weapon", "3");
    // The item's record and its "f" key are planted so the checks below can show that removal
    // leaves both in place.
    store.setString(c.key, "20;0;1;0;2;0;0;0;0");
    store.setInt(std::string("f") + c.key, 2);

    WeaponItems menu = WeaponItems::load(store);
    menu.remove(store, c.key);
    EXPECT_EQ(store.getString("items"), c.left);
    EXPECT_EQ(menu.items, c.left);
    EXPECT_EQ(store.getString(c.key), "20;0;1;0;2;0;0;0;0");
    EXPECT_EQ(store.getInt(std::string("f") + c.key), 2);
    // Removing does not unequip: the weapon stays "3" even in the rows that remove item 3.
    EXPECT_EQ(store.getString("weapon"), "3");

    EXPECT_EQ(menu.add(store, 0), "4");
    EXPECT_EQ(store.getString("items"), c.afterNextAdd);
  }
}

TEST(WeaponItems, AddEquipsOnlyWhenNothingIsEquipped) {
  MemoryStore store;
  store.setString("items", "1;2");
  store.setInt("lastItem", 2);
  store.setString("weapon", "1");
  WeaponItems menu = WeaponItems::load(store);

  EXPECT_EQ(menu.add(store, 7), "3");
  EXPECT_EQ(store.getString("3"), "7;0;0;0;0;0;0;0;0");
  EXPECT_EQ(store.getString("items"), "1;2;3");
  EXPECT_EQ(store.getInt("lastItem"), 3);
  EXPECT_EQ(store.getString("weapon"), "1");

  // An empty string is what add takes as nothing equipped. The store is changed directly and no
  // reload follows, yet add still equips item 4.
  store.setString("weapon", "");
  EXPECT_EQ(menu.add(store, 7), "4");
  EXPECT_EQ(store.getString("weapon"), "4");
  EXPECT_EQ(menu.weapon, "4");

  store.setString("weapon", "");
  // Unlike add, create leaves an empty weapon slot empty.
  menu.create(store, "12;crafted;7;-3;4;55;0;0;6");
  EXPECT_EQ(store.getString("weapon"), "");
}

TEST(WeaponItems, ChestAddCountsFromTheStoreAndNeverEquips) {
  MemoryStore store;
  // On an empty store lastItem reads as 0, so the first item gets number 1.
  EXPECT_EQ(addWeaponItemToStore(store, 9), "1");
  EXPECT_EQ(store.getString("items"), "1");
  EXPECT_EQ(store.getString("1"), "9;0;0;0;0;0;0;0;0");
  EXPECT_EQ(store.getInt("lastItem"), 1);
  EXPECT_FALSE(store.has("weapon"));
  EXPECT_EQ(addWeaponItemToStore(store, 33), "2");
  EXPECT_EQ(store.getString("items"), "1;2");
}

// A chest opened in the menu adds behind the menu's back; the menu's reload
// before its next add keeps both items.
TEST(WeaponItems, ReloadTakesInAnItemAddedFromTheStore) {
  MemoryStore store;
  engine::Random random(2);
  ensureFirstStart(store, random);
  WeaponItems menu = WeaponItems::load(store);

  addWeaponItemToStore(store, 4);
  // The copy was loaded with items "1" and lastItem 1. Reloading brings in "1;2" and 2, so the
  // next add takes number 3 and leaves the record of item 2 alone.
  menu.reload(store);
  EXPECT_EQ(menu.add(store, 6), "3");
  EXPECT_EQ(store.getString("items"), "1;2;3");
  EXPECT_EQ(store.getString("2"), "4;0;0;0;0;0;0;0;0");
  EXPECT_EQ(store.getString("3"), "6;0;0;0;0;0;0;0;0");
}

TEST(WeaponItems, SaveWritesTheCopy) {
  MemoryStore store;
  // The values are given in the order items, lastItem, weapon.
  WeaponItems{"1;4", 4, "4"}.save(store);
  EXPECT_EQ(store.getString("items"), "1;4");
  EXPECT_EQ(store.getInt("lastItem"), 4);
  EXPECT_EQ(store.getString("weapon"), "4");
}

}  // namespace
}  // namespace game
