/*
 * Draws the shop's four weapon numbers and keeps them in the store, where they stay until the day
 * changes. awake() reads the weapon count from the collector first, so the upper ends of slots 2
 * to 4 follow the length of its list, and it marks the day only after the numbers are written.
 */
#include "game/menus/shop_main_menu.h"

#include "engine/core/clock.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "game/profile/calendar_days.h"
#include "game/profile/keys.h"
#include "game/profile/weapon_collector.h"

namespace game {

namespace {
constexpr int kCheapEnd = 15;   // slot 1 offers 0 to 14
constexpr int kSecondFrom = 5;  // slot 2 from here to the last weapon
constexpr int kRareFrom = 15;   // slots 3 and 4 from here to the last weapon
}  // namespace

void ShopMainMenu::awake() {
  engine::World& w = world();
  engine::Store& store = w.store();
  const engine::LocalTime today = w.clock().now();
  if (isNewDay(store, keys::kWeaponChange, today)) {
    const int size =
        static_cast<int>(w.find("_WeaponCollector")->require<WeaponCollector>().Weapons.size());
    engine::Random& random = w.random();
    // The upper end is left out: with 40 weapons slot 2 draws 5 to 39. The draws are independent,
    // so two slots can offer the same weapon.
    store.setInt(keys::kWeaponShop1, random.range(0, kCheapEnd));
    store.setInt(keys::kWeaponShop2, random.range(kSecondFrom, size));
    store.setInt(keys::kWeaponShop3, random.range(kRareFrom, size));
    store.setInt(keys::kWeaponShop4, random.range(kRareFrom, size));
    markDay(store, keys::kWeaponChange, today);
  }
}

void ShopMainMenu::describe(engine::TypeBuilder<ShopMainMenu>& b) {
  b.looksUp({"_WeaponCollector"});
}

}  // namespace game
