#pragma once
// The main menu's controller on "Menu", the root of the menu pages. Pages are
// children laid out side by side 100 units apart; the root's world position
// picks the page the camera sees (play 0, multiplayer 100, items 200, info
// 300, wheel 400, achievements 500, shop -100). Strips inside pages
// ("ItemMenus", "ShopMenu", "storyView") move the same way along y. Buttons
// are world sprites tagged "Button"; the touched object's name picks the
// action (HitButton).
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "game/profile/weapon_items.h"

namespace game {

class Menu : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<Menu>& b);

  std::string sceneNameLoad;  // the scene "b_play" loads
  std::string items;          // working copy of "items"
  std::string itemOne;        // the record built by the last add or create
  int lastItem = 0;           // working copy of "lastItem"
  std::string selectedItem;   // item key of the selected tile; "" when none
  std::string weapon;         // working copy of "weapon"
  engine::ObjectRef itemPrefab;
  engine::ObjectRef upgradeWeaponPanel;
  engine::ObjectRef pickItem;
  engine::ObjectRef bg_buttonMain;
  engine::ObjectRef weapSelect;
  engine::ObjectRef quitWindow;      // set in the scene: the question Esc asks on a bare page
  engine::ObjectRef removeQuestion;  // set in the scene: REMOVE asks it before removing
  int storeModeNum = 0;              // play page: 0 story, 1 survival, 2 training
  float instaRew = 0;                // social-page reward: 0 idle, from 1 counting, -9999 paid

  void awake() override;
  void start() override;
  void update() override;

  void HitButton(engine::ObjectRef hit);
  void GameType(engine::ObjectRef btn);
  void ItemMenu(engine::ObjectRef btn);
  void ShopMenu(engine::ObjectRef btn);
  void MultiplayerSelectMode(engine::ObjectRef btn);
  void StoryModeType(int num);

  // Adds to "gold" and "gem" through the wallet, which refreshes the counters.
  void SetGoldGem(int gold, int gem);
  // Shows the wallet on "t_gold" and "t_gem"; the wallet calls it after every change.
  void ShowWallet();

  // The owned weapons. Each reloads the working copies from the store first,
  // since a chest may have added a weapon there behind the menu's back.
  void AddWeaponItem(int numItem);
  void CreateWeaponItem(const std::string& hash);
  void DeleteWeaponItem(const std::string& str);
  // Rebuilds the weapon tiles under "itemsView" from items.
  void UpdateItemsView();
  // A touch on a weapon tile: the selection frame, the equip button, the details.
  void SelectItem(engine::Object& tile);
  // Sets the player's name from the name field.
  void SetPlayerName(const std::string& name);

 private:
  // The table of button actions in menu_buttons.cpp; each is a step of the menu's own.
  friend struct MenuButtons;
  // The first start of a fresh profile; runs at creation.
  void firstStart();
  void loadWorkingCopies();
  void storeWorkingCopies(const WeaponItems& copy);
  WeaponItems workingCopies() const { return {items, lastItem, weapon}; }
  void interstitial();
  void playSound();
  void openSocialPage();
  void shopShortcut();
  // The menu root moves to show a page object ("wheelPage").
  void showPage(std::string_view page);
  void equipSelected();
  void markNewWeapon();
  // The first live child of "itemsView" named after the equipped weapon.
  engine::Object* equippedTile() const;
  // The scene's "itemsView" from creation on, so that the marker's follow
  // each frame looks nothing up by name.
  engine::ObjectRef itemsView_;
  // The scene "b_play" loads in story mode at this story level; past the
  // ordered ones a level is drawn, randomEnd excluded.
  std::string storyScene(const std::string& level, int randomEnd);
};

}  // namespace game
