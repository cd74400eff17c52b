/*
 * Enters the weapon screens' components in the engine's shared type registry. Each entry pairs a
 * text name with a function that fills a TypeBuilder: field() ties a name to a member, op() ties a
 * name to a method, and looksUp() lists names of scene objects. Data and calls by name go through
 * these strings, so they have to stay as they are even when a C++ member is renamed.
 */
#include "game/menus/weapon_screen_types.h"

#include "engine/core/type_registry.h"
#include "game/menus/craft_item.h"
#include "game/menus/item_selected.h"
#include "game/menus/item_shop_weapon.h"
#include "game/menus/items_scroll.h"
#include "game/menus/main_craft_system.h"
#include "game/menus/shop_main_menu.h"
#include "game/menus/weapon_ui_filler.h"
#include "game/menus/weapon_upgrade_panel.h"

namespace game {

void registerWeaponScreenTypes() {
  engine::TypeRegistry& t = engine::types();
  // An op is reached by its text: weaponUpgradePanel::refresh sends "SetSelected" to
  // "itemsCharacteristics" after an upgrade, and a changed spelling here would not be caught by
  // the compiler.
  t.add<itemSelected>("itemSelected", [](engine::TypeBuilder<itemSelected>& b) {
    b.op("SetSelected", &itemSelected::SetSelected)
        .looksUp({"helpLegend", "b_delete", "_WeaponCollector"});
  });
  t.add<itemsScroll>("itemsScroll", [](engine::TypeBuilder<itemsScroll>& b) {
    b.field("firstRow", &itemsScroll::firstRow)
        .op("ScrollRows", &itemsScroll::ScrollRows)
        .looksUp({"Menu", "pickItem", "t_itemsRows"});
  });
  // ShopMainMenu has no data of its own to bind; it only finds the collector, whose weapon count
  // sets its ranges.
  t.add<ShopMainMenu>("ShopMainMenu", [](engine::TypeBuilder<ShopMainMenu>& b) {
    b.looksUp({"_WeaponCollector"});
  });
  t.add<itemShopWeapon>("itemShopWeapon", [](engine::TypeBuilder<itemShopWeapon>& b) {
    b.field("prefsName", &itemShopWeapon::prefsName)
        .field("textPrice", &itemShopWeapon::textPrice)
        .field("price", &itemShopWeapon::price)
        .field("weapNum", &itemShopWeapon::weapNum)
        .field("sdwWeapon", &itemShopWeapon::sdwWeapon)
        .op("BuyItem", &itemShopWeapon::BuyItem)
        .looksUp({"_WeaponCollector", "ShopMenu", "Menu", "resourcesPage"});
  });
  // The same three fields are bound in weaponUifiller::describe, so a new or renamed field has to
  // be changed in both places.
  t.add<weaponUifiller>("weaponUifiller", [](engine::TypeBuilder<weaponUifiller>& b) {
    b.field("prefab", &weaponUifiller::prefab)
        .field("numberToCreate", &weaponUifiller::numberToCreate)
        .field("step", &weaponUifiller::step);
  });
  // runeSelectBg and upgradeButtonPanel are not bound, because the panel's start() finds them
  // among its own descendants.
  t.add<weaponUpgradePanel>("weaponUpgradePanel", [](engine::TypeBuilder<weaponUpgradePanel>& b) {
    b.field("itemName", &weaponUpgradePanel::itemName)
        .field("runeReq", &weaponUpgradePanel::runeReq)
        .field("selectedRune", &weaponUpgradePanel::selectedRune)
        .field("curRunePrefName", &weaponUpgradePanel::curRunePrefName)
        .field("itemHash", &weaponUpgradePanel::itemHash)
        .op("SetUpgradePanel", &weaponUpgradePanel::SetUpgradePanel)
        .op("AddStatsToItem", &weaponUpgradePanel::AddStatsToItem);
  });
  // Six of the amounts have a label named "t_" plus the field's name, such as "t_wood"; gold and
  // gem use "t_goldNeed" and "t_gemNeed", so a label's name cannot be built from the field's name
  // for all of them.
  t.add<craftItem>("craftItem", [](engine::TypeBuilder<craftItem>& b) {
    b.field("targetFirst", &craftItem::targetFirst)
        .field("itsResource", &craftItem::itsResource)
        .field("identificator", &craftItem::identificator)
        .field("wood", &craftItem::wood)
        .field("iron", &craftItem::iron)
        .field("rock", &craftItem::rock)
        .field("powder", &craftItem::powder)
        .field("lava", &craftItem::lava)
        .field("diamond", &craftItem::diamond)
        .field("gold", &craftItem::gold)
        .field("gem", &craftItem::gem)
        .field("canCreate", &craftItem::canCreate)
        .op("UpdateResourceView", &craftItem::UpdateResourceView)
        .op("CraftThisItem", &craftItem::CraftThisItem)
        .looksUp({"selectCraft", "200.Craft", "t_wood", "t_iron", "t_rock", "t_powder", "t_lava",
                  "t_diamond", "t_goldNeed", "t_gemNeed", "b_craftItem", "Menu"});
  });
  t.add<mainCraftSystem>("mainCraftSystem", [](engine::TypeBuilder<mainCraftSystem>& b) {
    b.field("selectedItemCraft", &mainCraftSystem::selectedItemCraft)
        .field("createEffect", &mainCraftSystem::createEffect)
        .field("craftView", &mainCraftSystem::craftView)
        .op("UpdateResourceViewSelected", &mainCraftSystem::UpdateResourceViewSelected)
        .op("CraftViewMain", &mainCraftSystem::CraftViewMain)
        .looksUp({"t_craftListNum", "_CraftView", "s_click", "selectCraft", "s_blacksmith"});
  });
}

}  // namespace game
