/*
 * Gives the engine's type registry the menu's components, so that each can be found under its
 * name. Apart from rateIt, every type hands over its describe function, which receives a builder
 * and lists what the type exposes; SelectSkin's, for instance, names its fields, its operations
 * and the objects it looks up. A field is therefore added in the type's own source, and only a new
 * type needs a line here.
 */
#include "game/menus/menu_types.h"

#include "engine/core/type_registry.h"
#include "game/menus/character_upgrade.h"
#include "game/menus/check_internet.h"
#include "game/menus/craft_item.h"
#include "game/menus/fight_replays.h"
#include "game/menus/item_selected.h"
#include "game/menus/item_shop_weapon.h"
#include "game/menus/items_scroll.h"
#include "game/menus/main_craft_system.h"
#include "game/menus/main_menu.h"
#include "game/menus/menu.h"
#include "game/menus/rate_it.h"
#include "game/menus/select_skin.h"
#include "game/menus/shop_main_menu.h"
#include "game/menus/translate_languages.h"
#include "game/menus/unlock_online.h"
#include "game/menus/weapon_ui_filler.h"
#include "game/menus/weapon_upgrade_panel.h"

namespace game {

// One line per type, in registration order; each type describes its fields
// and operations in its own .cpp.
void registerMenuTypes() {
  engine::TypeRegistry& t = engine::types();
  t.add<Menu>("Menu", &Menu::describe);
  t.add<MainMenu>("MainMenu", &MainMenu::describe);
  t.add<characterUpgrade>("characterUpgrade", &characterUpgrade::describe);
  t.add<SelectSkin>("SelectSkin", &SelectSkin::describe);
  // SelectSkin sends "SetParams" to every cell it creates, and skinOne is the type that offers
  // that operation.
  t.add<skinOne>("skinOne", &skinOne::describe);
  t.add<itemSelected>("itemSelected", &itemSelected::describe);
  t.add<itemsScroll>("itemsScroll", &itemsScroll::describe);
  t.add<ShopMainMenu>("ShopMainMenu", &ShopMainMenu::describe);
  t.add<itemShopWeapon>("itemShopWeapon", &itemShopWeapon::describe);
  t.add<weaponUifiller>("weaponUifiller", &weaponUifiller::describe);
  t.add<weaponUpgradePanel>("weaponUpgradePanel", &weaponUpgradePanel::describe);
  t.add<craftItem>("craftItem", &craftItem::describe);
  t.add<mainCraftSystem>("mainCraftSystem", &mainCraftSystem::describe);
  t.add<unlockOnline>("unlockOnline", &unlockOnline::describe);
  // Added without a describe function, so no fields or operations are listed for it.
  t.add<rateIt>("rateIt");
  t.add<FightReplays>("FightReplays", &FightReplays::describe);
  t.add<translateLanguages>("translateLanguages", &translateLanguages::describe);
  t.add<CheckInternet>("CheckInternet", &CheckInternet::describe);
}

}  // namespace game
