// The menu's buttons, selected by the touched object's name, and the page,
// strip and mode switches they use.
#include <array>
#include <string>
#include <string_view>

#include "engine/audio/audio_module.h"
#include "engine/audio/audio_source.h"
#include "engine/core/errors.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/host/ombrel_manager.h"
#include "game/host/reward_callback.h"
#include "game/menus/character_upgrade.h"
#include "game/menus/menu.h"
#include "game/menus/menu_layout.h"
#include "game/profile/keys.h"
#include "game/widgets/button_click_effect.h"

namespace game {

namespace {

// The tabs of the two strips, in the order of their sub-pages (100 apart).
// They get no press effect.
using Tabs = std::array<std::string_view, 4>;
// The place in the array picks the sub-page: ItemMenu and ShopMenu multiply it by kStripStep, so
// "b_craft" at place 2 puts its strip at y 200. Reordering the names without the sub-pages would
// open the wrong one.
constexpr Tabs kItemTabs = {"b_weapons", "b_character", "b_craft", "b_skin"};
constexpr Tabs kShopTabs = {"b_offerDay", "b_chests", "b_resources", "b_other"};

constexpr engine::Color kSoundOn{1, 1, 1, 1};
constexpr engine::Color kSoundOff{1, 1, 1, 0.6f};

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  for (std::string_view n : names)
    if (n == name) return true;
  return false;
}

// The tab's place in its strip; -1 when the name is none of them.
int tabIndex(std::string_view name, const Tabs& tabs) {
  for (size_t i = 0; i < tabs.size(); ++i)
    if (tabs[i] == name) return static_cast<int>(i);
  return -1;
}

void moveOnto(engine::World& w, std::string_view mover, std::string_view target) {
  engine::Object& m = *w.find(mover);
  m.setPosition(w.find(target)->position());
}

// A close button's window is its parent or, for "b_destroyParent", the
// parent's parent; a root has none, which ends the step.
engine::Object& parentOf(engine::Object& o) {
  engine::Object* parent = o.parentObject();
  if (!parent) throw engine::MissingReference("\"" + o.name() + "\" has no parent");
  return *parent;
}

}  // namespace

// Throws when no ad service is alive. In a branch that calls this first, the throw leaves the rest
// of the action undone, such as the page switch.
void Menu::interstitial() {
  OmbrelManager* ads = OmbrelManager::Instance(world());
  if (!ads) throw engine::MissingReference("no ad service is alive");
  ads->ShowInterstitial();
}

void Menu::showPage(float rootX) {
  object().setPosition({rootX, 0, 0});
}

// Opens the shop at its resources tab without a touch on that tab, so it has to move the strip and
// both button highlights itself. It shows no advertisement of its own.
void Menu::shopShortcut() {
  engine::World& w = world();
  showPage(kShopPage);
  // This sets a world position, so it must follow showPage: moving the root afterwards would carry
  // the strip along. At y 200 it matches place 2, "b_resources", of kShopTabs.
  w.find("ShopMenu")->setPosition({0, kResourcesStrip, 0});
  moveOnto(w, "shopButtonSelect", "b_resources");
  moveOnto(w, "bg_buttonMain", "b_shop");
}

// Runs the action for one touched button. The branches are separate tests on a copy of the name,
// not an else chain, so the tab switches and the press effect at the end are reached after an
// earlier branch has run.
void Menu::HitButton(engine::ObjectRef hit) {
  engine::World& w = world();
  engine::Store& store = w.store();
  engine::Object& button = *hit;
  const std::string name = button.name();

  if (name == "b_arrowRight") {
    interstitial();
    StoryModeType(1);
  }
  if (name == "b_arrowLeft") {
    interstitial();
    StoryModeType(-1);
  }
  if (name == "b_spin") {
    // A paid spin costs 12 gems, taken before the wheel is told to turn. With 12 gems the player
    // ends at 0 and spins; with 11 nothing is taken and the shop opens instead.
    if (store.getInt(keys::kGem) >= kPaidSpinGems) {
      SetGoldGem(0, -kPaidSpinGems);
      w.sendMessage(w.find("400.Ruletka"), "DoSpin");
    } else {
      shopShortcut();
    }
  }
  if (name == "b_spinMenu") {
    interstitial();
    showPage(kWheelPage);
  }
  if (name == "b_achievements") {
    interstitial();
    w.find("redMarkerAchi")->setLocalPosition(kAchievementsMarkerParked);
    showPage(kAchievementsPage);
  }
  if (name == "b_achi") w.sendMessage(hit, "GetAchiv");
  if (name == "b_freeSpin") offerRewardedVideo(w, outcomes::kFreeSpeen);
  if (name == "b_info") showPage(kInfoPage);
  if (name == "b_sound") {
    engine::AudioDevice* device = nullptr;
    if (auto* audio = w.module<engine::AudioModule>()) device = &audio->device();
    // Without a sound module the volume is the device's default, 1.
    const float volume = 1 - (device ? device->masterVolume() : 1);
    // The toggle mirrors the volume: 1 becomes 0 and 0 becomes 1. Without a device the result is
    // 0, so only the button's look changes, to the faded one.
    if (device) device->setMasterVolume(volume);
    button.require<engine::SpriteRenderer>().color = volume == 1 ? kSoundOn : kSoundOff;
  }
  if (isOneOf(name, {"b_shop", "b_story", "b_online", "b_items", "b_shopRew"})) {
    interstitial();
    GameType(hit);
  }
  if (name == "b_play") {
    // Story, survival and training all store 1 here; "b_playMultiplayer" stores 2.
    store.setInt(keys::kGameModes, 1);
    interstitial();
    // The first level is reached through the intro, which fades into it.
    w.requestScene(sceneNameLoad == "1" ? "Intro" : sceneNameLoad);
  }
  // "b_rateIt" and "b_notNow" belong to the rating prompt.
  if (name == "b_insta") {
    w.destroy(hit);
    store.setInt(keys::kInstag, 1);
    openSocialPage();
    instaRew = 1;
  }
  if (name == "b_playMultiplayer") {
    store.setInt(keys::kGameModes, 2);
    interstitial();
    // A digit 1 to 5 goes before the stored mode, which gives names of the form "3multiplayer1v1",
    // as menuScenes declares them.
    w.requestScene(std::to_string(w.random().range(kFirstArenaDigit, kArenaDigitEnd)) +
                   store.getString(keys::kMultiplayerMode));
  }
  if (name == "b_additem") AddWeaponItem(w.random().range(kFirstExtraWeapon, kExtraWeaponEnd));
  if (name == "b_delete" && !selectedItem.empty()) {
    DeleteWeaponItem(selectedItem);
    // DeleteWeaponItem takes away just the one tile, so the list is rebuilt to close the gap.
    UpdateItemsView();
  }
  if (name == "b_buyMoney") {
    interstitial();
    shopShortcut();
  }
  if (name == "b_shopItem") w.sendMessage(hit, "ButtonPress");
  if (name == "b_destroyParent") w.destroy(parentOf(parentOf(button)).ref());
  if (name == "b_destroyParent2") w.destroy(parentOf(button).ref());
  if (name == "b_equip") equipSelected();
  if (name == "b_upgrade" && !selectedItem.empty()) {
    engine::ObjectRef weaponPage = w.find("0.weapon");
    engine::ObjectRef panel = w.instantiate(upgradeWeaponPanel, object().position(),
                                            upgradeWeaponPanel->rotation(), weaponPage);
    panel->setLocalPosition({0, 0, 0});
    w.sendMessage(panel, "SetUpgradePanel", selectedItem);
  }
  const bool itemTab = tabIndex(name, kItemTabs) >= 0, shopTab = tabIndex(name, kShopTabs) >= 0;
  if (itemTab) ItemMenu(hit);
  if (shopTab) ShopMenu(hit);
  // The price is worked out from the stored level and paid before RandomSkill is sent, so a level
  // change there can't alter the charge.
  if (name == "b_skillLevelUp") {
    // The skill page keeps the button untagged while the gems are short.
    SetGoldGem(0, -skillLevelPrice(store.getInt(keys::kCharLevel)));
    engine::ObjectRef character = w.find("100.Character");
    w.sendMessage(character, "RandomSkill");
    w.sendMessage(character, "UpdateSkillsInfo");
    w.find("s_skillUpgrade")->require<engine::AudioSource>().play();
  }
  if (name == "b_buyWeap") w.sendMessage(parentOf(button).ref(), "BuyItem");
  if (isOneOf(name, {"b_1v1", "b_5players", "b_5noweapon"})) MultiplayerSelectMode(hit);
  if (name == "b_receive2dailyRew") offerRewardedVideo(w, outcomes::kDailyReward);

  // A button still pressing from a moment ago keeps its one effect.
  if (!itemTab && !shopTab && hit && !button.get<ButtonClickEffect>())
    button.add<ButtonClickEffect>();
}

void Menu::GameType(engine::ObjectRef btn) {
  engine::World& w = world();
  const std::string name = btn->name();
  // The highlight takes the touched button's place; for "b_shopRew" it is then moved on to
  // "b_shop", the main button of the page that opens.
  bg_buttonMain->setPosition(btn->position());
  if (name == "b_shopRew") {
    showPage(kShopPage);
    moveOnto(w, "bg_buttonMain", "b_shop");
  }
  if (name == "b_shop") showPage(kShopPage);
  if (name == "b_story") showPage(kPlayPage);
  if (name == "b_online") {
    showPage(kMultiplayerPage);
    // The marker is destroyed on the first visit and the flag cleared with it, so later visits
    // don't look for an object that is gone.
    if (w.store().getInt(keys::kShowOnline) == 1) {
      w.destroy(w.find("redMarkerOnline"));
      w.store().setInt(keys::kShowOnline, 0);
    }
  }
  if (name == "b_items") {
    showPage(kItemsPage);
    // This marker is parked, not destroyed, because markNewWeapon shows it again for the next
    // added weapon.
    w.find("redMarkerItems")->setLocalPosition(kNewWeaponMarkerParked);
    w.store().setInt(keys::kHaveNewWeap, 0);
  }
}

void Menu::ItemMenu(engine::ObjectRef btn) {
  engine::World& w = world();
  w.find("itemButtonSelect")->setPosition(btn->position());
  const int tab = tabIndex(btn->name(), kItemTabs);
  // A button outside the strip's tabs still moves the highlight, but it shows no advertisement and
  // leaves the strip where it is.
  if (tab < 0) return;
  interstitial();
  w.find("ItemMenus")->setLocalPosition({0, kStripStep * static_cast<float>(tab), 0});
}

void Menu::ShopMenu(engine::ObjectRef btn) {
  engine::World& w = world();
  w.find("shopButtonSelect")->setPosition(btn->position());
  const int tab = tabIndex(btn->name(), kShopTabs);
  if (tab < 0) return;
  // The last tab opens without an advertisement.
  if (tab + 1 < static_cast<int>(kShopTabs.size())) interstitial();
  w.find("ShopMenu")->setLocalPosition({0, kStripStep * static_cast<float>(tab), 0});
}

void Menu::MultiplayerSelectMode(engine::ObjectRef btn) {
  engine::World& w = world();
  w.find("multiplayerSelect")->setPosition(btn->position());
  const std::string& name = btn->name();
  // The stored text is what "b_playMultiplayer" puts after its arena digit.
  if (name == "b_1v1") w.store().setString(keys::kMultiplayerMode, keys::kMultiplayer1v1);
  if (name == "b_5players") w.store().setString(keys::kMultiplayerMode, keys::kMultiplayer5);
  if (name == "b_5noweapon") w.store().setString(keys::kMultiplayerMode, keys::kMultiplayer5nw);
}

// Steps the mode by num and prepares the scene for "b_play". A random arena or level is drawn
// here, not when play is pressed.
void Menu::StoryModeType(int num) {
  engine::World& w = world();
  storeModeNum += num;
  // Wraps at both ends for steps of one: 2 + 1 becomes 0, and 0 - 1 becomes 2.
  if (storeModeNum >= 3) storeModeNum = 0;
  if (storeModeNum < 0) storeModeNum = 2;
  engine::Object& view = *w.find("storyView");
  if (storeModeNum == 0) {
    view.setLocalPosition({0, 0, 0});
    sceneNameLoad = storyScene(w.store().getString(keys::kStoryLevel), kRandomLevelEndByArrows);
  } else if (storeModeNum == 1) {
    // The strip's order differs from the mode numbers: survival, mode 1, sits at y -200 and
    // training, mode 2, at y -100.
    view.setLocalPosition({0, -2 * kStripStep, 0});
    sceneNameLoad = std::to_string(w.random().range(kFirstArenaDigit, kArenaDigitEnd)) + "Survival";
  } else {
    view.setLocalPosition({0, -kStripStep, 0});
    sceneNameLoad = "TrainingRoom";
  }
}

}  // namespace game
