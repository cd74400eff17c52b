#include <string>
#include <vector>

#include "engine/core/type_registry.h"
#include "game/menus/main_menu.h"
#include "game/menus/menu.h"
#include "game/menus/screen_types.h"
#include "game/menus/weapon_screen_types.h"
#include "game/profile/wallet.h"

namespace game {

namespace {
// The fights the play buttons may load.
std::vector<std::string> menuScenes() {
  std::vector<std::string> scenes = {"TrainingRoom", "Intro"};
  for (int level = 1; level <= 24; ++level) scenes.push_back(std::to_string(level));
  for (int d = 1; d <= 5; ++d)
    for (const char* kind : {"Survival", "multiplayer1v1", "multiplayer5", "multiplayer5nw"})
      scenes.push_back(std::to_string(d) + kind);
  return scenes;
}
}  // namespace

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
        .field("quitWindow", &Menu::quitWindow)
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
        .op(std::string(kShowWalletOperation), &Menu::ShowWallet)
        .looksUp({"weapSelect", "tutorial_Hand", "redMarkerOnline", "b_insta", "t_gold", "t_gem",
                  "t_numChapter", "InputField", "multiplayerSelect", "b_1v1", "b_5players",
                  "b_5noweapon", "itemsCharacteristics", "t_rankPlace", "t_wins", "t_lose",
                  "t_survDeath", "pickItem", "bg_buttonMain", "b_equip", "itemsView",
                  "_WeaponCollector", "redMarkerItems", "b_online", "b_shop", "b_resources",
                  "redMarkerAchi", "400.Ruletka", "ShopMenu", "shopButtonSelect", "ItemMenus",
                  "itemButtonSelect", "storyView", "0.weapon", "100.Character", "s_skillUpgrade",
                  // The pages and sub-pages, whose own positions say where they sit.
                  "playPage", "multiplayerPage", "itemsPage", "infoPage", "wheelPage",
                  "achievementsPage", "shopPage", "200.Craft", "300.Skin", "offerDayPage",
                  "chestsPage", "resourcesPage", "otherPage", "storyCard", "trainingCard",
                  "survivalCard"})
        .mayLoad(menuScenes());
  });
  registerMainMenuTypes();
  registerCharacterAndSkinTypes();
  registerWeaponScreenTypes();
}

}  // namespace game
