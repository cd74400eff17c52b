#include <string>

#include "engine/core/type_registry.h"
#include "game/menus/main_menu.h"
#include "game/menus/menu.h"
#include "game/profile/wallet.h"

namespace game {

void registerMenuTypes() {
  // SetGoldGem takes two numbers, so it is called by reference, never by name.
  engine::types().add<Menu>("Menu", [](engine::TypeBuilder<Menu>& b) {
    b.field("sceneNameLoad", &Menu::sceneNameLoad)
        .field("items", &Menu::items)
        .field("itemOne", &Menu::itemOne)
        .field("lastItem", &Menu::lastItem)
        .field("selectedItem", &Menu::selectedItem)
        .field("weapon", &Menu::weapon)
        .field("itemPrefab", &Menu::itemPrefab)
        .field("upgradeWeaponPanel", &Menu::upgradeWeaponPanel)
        .field("pickItem", &Menu::pickItem)
        .field("bg_buttonMain", &Menu::bg_buttonMain)
        .field("weapSelect", &Menu::weapSelect)
        .field("storeModeNum", &Menu::storeModeNum)
        .field("instaRew", &Menu::instaRew)
        .op("HitButton", &Menu::HitButton)
        .op("GameType", &Menu::GameType)
        .op("ItemMenu", &Menu::ItemMenu)
        .op("ShopMenu", &Menu::ShopMenu)
        .op("MultiplayerSelectMode", &Menu::MultiplayerSelectMode)
        .op("StoryModeType", &Menu::StoryModeType)
        .op("AddWeaponItem", &Menu::AddWeaponItem)
        .op("CreateWeaponItem", &Menu::CreateWeaponItem)
        .op("DeleteWeaponItem", &Menu::DeleteWeaponItem)
        .op("UpdateItemsView", &Menu::UpdateItemsView)
        .op("SetPlayerName", &Menu::SetPlayerName)
        .op(std::string(kShowWalletOperation), &Menu::ShowWallet);
  });
  registerMainMenuTypes();
}

}  // namespace game
