// The menu's buttons, a table of actions by the touched object's name, and
// the page, strip and mode switches they use.
#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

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
#include "game/menus/menu_pages.h"
#include "game/profile/keys.h"
#include "game/widgets/button_click_effect.h"
#include "game/widgets/window_on_camera.h"

namespace game {

namespace {

// The tabs of the two strips, in the order of their sub-pages, each with the
// sub-page object it shows. They get no press effect.
struct StripTab {
  // Both names are views of string literals, so they stay valid for the whole run.
  std::string_view tab, subPage;
};
using Tabs = std::array<StripTab, 4>;
// kRows takes the tab names from here by index, 0 to 3. A fifth tab would need a larger Tabs size
// and a row there too: without a row, HitButton gives it the press effect alone and no sub-page
// opens.
constexpr Tabs kItemTabs = {{{"b_weapons", "0.weapon"},
                             {"b_character", "100.Character"},
                             {"b_craft", "200.Craft"},
                             {"b_skin", "300.Skin"}}};
constexpr Tabs kShopTabs = {{{"b_offerDay", "offerDayPage"},
                             {"b_chests", "chestsPage"},
                             {"b_resources", "resourcesPage"},
                             {"b_other", "otherPage"}}};

constexpr engine::Color kSoundOn{1, 1, 1, 1};
// The same white at 60 percent opacity, so the icon dims but stays visible.
constexpr engine::Color kSoundOff{1, 1, 1, 0.6f};

// The tab's place in its strip; -1 when the name is none of them.
int tabIndex(std::string_view name, const Tabs& tabs) {
  // The index also picks the sub-page of the same entry: "b_craft" gives 2 and with it
  // "200.Craft".
  for (size_t i = 0; i < tabs.size(); ++i)
    if (tabs[i].tab == name) return static_cast<int>(i);
  return -1;
}

// Works in world positions, so the two objects may hang under different parents.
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

// The action is a plain function pointer, which keeps a row usable at compile time. Lambdas in the
// table convert to it because they capture nothing, so an action gets what it needs from the menu
// or the touched object.
struct ButtonRow {
  std::string_view name;
  void (*action)(Menu&, engine::ObjectRef);
  bool pressEffect = true;  // the eight strip tabs have none
};

}  // namespace

// Throws when there is no ad manager, and the caller's remaining steps are then skipped. The place
// of this call among an action's steps therefore matters: play, for one, has already stored its
// game mode by then.
void Menu::interstitial() {
  OmbrelManager* ads = OmbrelManager::Instance(world());
  if (!ads) throw engine::MissingReference("no ad service is alive");
  ads->ShowInterstitial();
}

// The pages keep their places and the menu's root moves instead: for a page at local x 30 the root
// goes to x -30.
void Menu::showPage(std::string_view page) {
  engine::World& w = world();
  object().setPosition({pageRootX(w, page), 0, 0});
  // The bottom highlight marks the page's tab; the pages the top buttons
  // open have none, and it leaves the tabs.
  static constexpr std::pair<std::string_view, std::string_view> kTabs[] = {
      {"shopPage", "b_shop"},
      {"playPage", "b_story"},
      {"multiplayerPage", "b_online"},
      {"itemsPage", "b_items"}};
  const auto tab =
      std::ranges::find(kTabs, page, &std::pair<std::string_view, std::string_view>::first);
  if (tab != std::end(kTabs))
    moveOnto(w, "bg_buttonMain", tab->second);
  else
    w.find("bg_buttonMain")->setLocalPosition(kTabHighlightParked);
}

// Opens the shop with its strip on the resources and sets both highlights itself, since no tab was
// touched. It asks for no advertisement: "b_buyMoney" does that first, while paidSpin goes
// straight here.
void Menu::shopShortcut() {
  engine::World& w = world();
  showPage("shopPage");
  w.find("ShopMenu")->setPosition({0, stripY(w, "resourcesPage"), 0});
  moveOnto(w, "shopButtonSelect", "b_resources");
  moveOnto(w, "bg_buttonMain", "b_shop");
}

// The button actions, one row per name in the order the menu has always
// tested them; no name is in two rows. A friend of Menu, since each action
// is a step of the menu's own.
struct MenuButtons {
  using Row = ButtonRow;

  // The step is 1 or -1, and StoryModeType wraps the result.
  static void storyArrow(Menu& m, int step) {
    m.interstitial();
    m.StoryModeType(step);
  }
  // Serves the four bottom tabs and "b_shopRew"; GameType tells them apart by the touched object's
  // name.
  static void bottomTab(Menu& m, engine::ObjectRef hit) {
    m.interstitial();
    m.GameType(hit);
  }
  static void itemTab(Menu& m, engine::ObjectRef hit) { m.ItemMenu(hit); }
  static void shopTab(Menu& m, engine::ObjectRef hit) { m.ShopMenu(hit); }
  static void arenaKind(Menu& m, engine::ObjectRef hit) { m.MultiplayerSelectMode(hit); }

  // The stored gems are compared before anything is charged. Exactly 12 gems are enough for a
  // spin; with 11 nothing is taken and the shop's resources open instead.
  static void paidSpin(Menu& m, engine::ObjectRef) {
    engine::World& w = m.world();
    if (w.store().getInt(keys::kGem) >= kPaidSpinGems) {
      m.SetGoldGem(0, -kPaidSpinGems);
      w.sendMessage(w.find("400.Ruletka"), "DoSpin");
    } else {
      m.shopShortcut();
    }
  }

  // The marker is parked and not destroyed, so the same lookup works on the next visit.
  static void achievementsPage(Menu& m, engine::ObjectRef) {
    m.interstitial();
    m.world().find("redMarkerAchi")->setLocalPosition(kAchievementsMarkerParked);
    m.showPage("achievementsPage");
  }

  // Replaces the volume by 1 minus itself, so 1 becomes 0 and 0 becomes 1. With no device the sum
  // is 1 - 1 = 0: the icon takes the dimmed tint and nothing else changes.
  static void sound(Menu& m, engine::ObjectRef hit) {
    engine::AudioDevice* device = nullptr;
    if (auto* audio = m.world().module<engine::AudioModule>()) device = &audio->device();
    // Without a sound module the volume is the device's default, 1.
    const float volume = 1 - (device ? device->masterVolume() : 1);
    if (device) device->setMasterVolume(volume);
    hit->require<engine::SpriteRenderer>().color = volume == 1 ? kSoundOn : kSoundOff;
  }

  // Stores 1 as the game mode, where playArena stores 2 under the same key. The scene is not drawn
  // here: StoryModeType has put its name in sceneNameLoad on each arrow press.
  static void play(Menu& m, engine::ObjectRef) {
    engine::World& w = m.world();
    w.store().setInt(keys::kGameModes, 1);
    m.interstitial();
    // The first level is reached through the intro, which fades into it.
    w.requestScene(m.sceneNameLoad == "1" ? "Intro" : m.sceneNameLoad);
  }

  // This action destroys the very button it was called for, which is why HitButton tests its
  // reference again afterwards.
  static void socialPage(Menu& m, engine::ObjectRef hit) {
    m.world().destroy(hit);
    m.world().store().setInt(keys::kInstag, 1);
    m.openSocialPage();
    m.instaRew = 1;
  }

  // Joins a digit and the text MultiplayerSelectMode stored, so a draw of 3 asks for the scene "3"
  // plus that text. The end of the range is excluded, which makes the digits 1 to 5.
  static void playArena(Menu& m, engine::ObjectRef) {
    engine::World& w = m.world();
    engine::Store& store = w.store();
    store.setInt(keys::kGameModes, 2);
    m.interstitial();
    w.requestScene(std::to_string(w.random().range(kFirstArenaDigit, kArenaDigitEnd)) +
                   store.getString(keys::kMultiplayerMode));
  }

  // A removed weapon is gone for good: REMOVE asks first, and only the
  // question's yes removes it.
  static void askToRemove(Menu& m, engine::ObjectRef) {
    // With nothing selected there is nothing to ask about. The object name passed below must stay
    // the one closeRemoveQuestion looks up.
    if (m.selectedItem.empty()) return;
    showOnCamera(m.world(), m.removeQuestion, "removeQuestion");
  }
  // The question closes first, so it goes away even when nothing is selected. DeleteWeaponItem
  // takes out the item and its tile, and the rebuild after it closes the gap in the grid.
  static void deleteSelected(Menu& m, engine::ObjectRef) {
    closeRemoveQuestion(m, {});
    if (m.selectedItem.empty()) return;
    m.DeleteWeaponItem(m.selectedItem);
    m.UpdateItemsView();
  }
  // Looks the question up with tryFind, so a call while none is open does nothing.
  static void closeRemoveQuestion(Menu& m, engine::ObjectRef) {
    if (engine::ObjectRef question = m.world().tryFind("removeQuestion"))
      m.world().destroy(question);
  }

  // The panel becomes a child of the weapon page, and the zero local position puts it at that
  // page's origin whatever world position it was created at.
  static void upgradePanel(Menu& m, engine::ObjectRef) {
    if (m.selectedItem.empty()) return;
    engine::World& w = m.world();
    engine::ObjectRef weaponPage = w.find("0.weapon");
    engine::ObjectRef panel = w.instantiate(m.upgradeWeaponPanel, m.object().position(),
                                            m.upgradeWeaponPanel->rotation(), weaponPage);
    panel->setLocalPosition({0, 0, 0});
    w.sendMessage(panel, "SetUpgradePanel", m.selectedItem);
  }

  // The charge comes before RandomSkill is sent, so the price is that of the level stored at the
  // touch. UpdateSkillsInfo comes after it, to work on the state RandomSkill leaves.
  static void skillLevelUp(Menu& m, engine::ObjectRef) {
    engine::World& w = m.world();
    // The skill page keeps the button untagged while the gems are short.
    m.SetGoldGem(0, -skillLevelPrice(w.store().getInt(keys::kCharLevel)));
    engine::ObjectRef character = w.find("100.Character");
    w.sendMessage(character, "RandomSkill");
    w.sendMessage(character, "UpdateSkillsInfo");
    w.find("s_skillUpgrade")->require<engine::AudioSource>().play();
  }

  static constexpr Row kRows[] = {
      {"b_arrowRight", [](Menu& m, engine::ObjectRef) { storyArrow(m, 1); }},
      {"b_arrowLeft", [](Menu& m, engine::ObjectRef) { storyArrow(m, -1); }},
      {"b_spin", &paidSpin},
      {"b_spinMenu",
       [](Menu& m, engine::ObjectRef) {
         m.interstitial();
         m.showPage("wheelPage");
       }},
      {"b_achievements", &achievementsPage},
      {"b_achi", [](Menu& m, engine::ObjectRef hit) { m.world().sendMessage(hit, "GetAchiv"); }},
      {"b_freeSpin",
       [](Menu& m, engine::ObjectRef) { offerRewardedVideo(m.world(), outcomes::kFreeSpeen); }},
      {"b_info", [](Menu& m, engine::ObjectRef) { m.showPage("infoPage"); }},
      {"b_sound", &sound},
      {"b_shop", &bottomTab},
      {"b_story", &bottomTab},
      {"b_online", &bottomTab},
      {"b_items", &bottomTab},
      {"b_shopRew", &bottomTab},
      {"b_play", &play},
      // The rating prompt's own component answers these two.
      {"b_rateIt", [](Menu&, engine::ObjectRef) {}},
      {"b_notNow", [](Menu&, engine::ObjectRef) {}},
      {"b_insta", &socialPage},
      {"b_playMultiplayer", &playArena},
      {"b_additem",
       [](Menu& m, engine::ObjectRef) {
         // The end is excluded, so the numbers drawn are 10 to 24.
         m.AddWeaponItem(m.world().random().range(kFirstExtraWeapon, kExtraWeaponEnd));
       }},
      {"b_delete", &askToRemove},
      {"b_deleteYes", &deleteSelected},
      {"b_deleteNo", &closeRemoveQuestion},
      {"b_buyMoney",
       [](Menu& m, engine::ObjectRef) {
         m.interstitial();
         m.shopShortcut();
       }},
      {"b_shopItem",
       [](Menu& m, engine::ObjectRef hit) { m.world().sendMessage(hit, "ButtonPress"); }},
      {"b_destroyParent",
       [](Menu& m, engine::ObjectRef hit) { m.world().destroy(parentOf(parentOf(*hit)).ref()); }},
      {"b_destroyParent2",
       [](Menu& m, engine::ObjectRef hit) { m.world().destroy(parentOf(*hit).ref()); }},
      {"b_equip", [](Menu& m, engine::ObjectRef) { m.equipSelected(); }},
      {"b_upgrade", &upgradePanel},
      {kItemTabs[0].tab, &itemTab, false},
      {kItemTabs[1].tab, &itemTab, false},
      {kItemTabs[2].tab, &itemTab, false},
      {kItemTabs[3].tab, &itemTab, false},
      {kShopTabs[0].tab, &shopTab, false},
      {kShopTabs[1].tab, &shopTab, false},
      {kShopTabs[2].tab, &shopTab, false},
      {kShopTabs[3].tab, &shopTab, false},
      {"b_skillLevelUp", &skillLevelUp},
      {"b_buyWeap",
       [](Menu& m, engine::ObjectRef hit) {
         // The message goes to the object that holds the button, not to the button itself.
         m.world().sendMessage(parentOf(*hit).ref(), "BuyItem");
       }},
      {"b_1v1", &arenaKind},
      {"b_5players", &arenaKind},
      {"b_5noweapon", &arenaKind},
      {"b_receive2dailyRew",
       [](Menu& m, engine::ObjectRef) { offerRewardedVideo(m.world(), outcomes::kDailyReward); }},
  };

  // Compares each pair of rows once, at compile time. Since find returns the first match, a second
  // row with the same name could never run.
  static constexpr bool namesDistinct() {
    for (size_t i = 0; i < std::size(kRows); ++i)
      for (size_t j = i + 1; j < std::size(kRows); ++j)
        if (kRows[i].name == kRows[j].name) return false;
    return true;
  }
  // Null is an ordinary result here: HitButton then gives only the press effect.
  static const Row* find(std::string_view name) {
    for (const Row& row : kRows)
      if (row.name == name) return &row;
    return nullptr;
  }
};

// Stands after the struct because a constexpr member function cannot be evaluated until its class
// is complete.
static_assert(MenuButtons::namesDistinct(), "a button name in two rows");

// The row's action runs first and the press effect is added last. In between, the action may have
// destroyed the button, so hit is tested before the effect is looked for or added.
void Menu::HitButton(engine::ObjectRef hit) {
  engine::Object& button = *hit;
  const MenuButtons::Row* row = MenuButtons::find(button.name());
  if (row) row->action(*this, hit);
  // A button no row names gets the press effect alone; one still pressing
  // from a moment ago keeps its one effect.
  if ((!row || row->pressEffect) && hit && !button.get<ButtonClickEffect>())
    button.add<ButtonClickEffect>();
}

void Menu::GameType(engine::ObjectRef btn) {
  engine::World& w = world();
  const std::string name = btn->name();
  // The highlight jumps to whatever was touched; showPage below then sets it by page. "b_shopRew"
  // is no tab, so its case ends with the highlight on "b_shop".
  bg_buttonMain->setPosition(btn->position());
  if (name == "b_shopRew") {
    showPage("shopPage");
    moveOnto(w, "bg_buttonMain", "b_shop");
  }
  if (name == "b_shop") showPage("shopPage");
  if (name == "b_story") showPage("playPage");
  if (name == "b_online") {
    showPage("multiplayerPage");
    // The marker is destroyed once, and clearing the flag keeps the next visit from looking for an
    // object that is gone.
    if (w.store().getInt(keys::kShowOnline) == 1) {
      w.destroy(w.find("redMarkerOnline"));
      w.store().setInt(keys::kShowOnline, 0);
    }
  }
  if (name == "b_items") {
    showPage("itemsPage");
    // Parked and not destroyed, because markNewWeapon moves the same marker back when a weapon is
    // added.
    w.find("redMarkerItems")->setLocalPosition(kNewWeaponMarkerParked);
    w.store().setInt(keys::kHaveNewWeap, 0);
  }
}

// The selection frame moves for any button passed in, but a name outside the strip stops before
// the advertisement and leaves the strip where it was.
void Menu::ItemMenu(engine::ObjectRef btn) {
  engine::World& w = world();
  w.find("itemButtonSelect")->setPosition(btn->position());
  const int tab = tabIndex(btn->name(), kItemTabs);
  if (tab < 0) return;
  interstitial();
  w.find("ItemMenus")->setLocalPosition({0, stripY(w, kItemTabs[tab].subPage), 0});
}

// Works as ItemMenu does on the other strip. The index also decides about the advertisement: 0 to
// 2 ask for one, 3 does not.
void Menu::ShopMenu(engine::ObjectRef btn) {
  engine::World& w = world();
  w.find("shopButtonSelect")->setPosition(btn->position());
  const int tab = tabIndex(btn->name(), kShopTabs);
  if (tab < 0) return;
  // The last tab opens without an advertisement.
  if (tab + 1 < static_cast<int>(kShopTabs.size())) interstitial();
  w.find("ShopMenu")->setLocalPosition({0, stripY(w, kShopTabs[tab].subPage), 0});
}

// Only stores the choice; playArena reads it when the match is started. Another name moves the
// frame and leaves the stored mode alone.
void Menu::MultiplayerSelectMode(engine::ObjectRef btn) {
  engine::World& w = world();
  w.find("multiplayerSelect")->setPosition(btn->position());
  const std::string& name = btn->name();
  if (name == "b_1v1") w.store().setString(keys::kMultiplayerMode, keys::kMultiplayer1v1);
  if (name == "b_5players") w.store().setString(keys::kMultiplayerMode, keys::kMultiplayer5);
  if (name == "b_5noweapon") w.store().setString(keys::kMultiplayerMode, keys::kMultiplayer5nw);
}

// Cycles through 0 story, 1 survival and 2 training, moves the matching card into view and settles
// at once which scene play will request.
void Menu::StoryModeType(int num) {
  engine::World& w = world();
  storeModeNum += num;
  // Wraps at both ends: a step of 1 from 2 gives 3 and so 0, a step of -1 from 0 gives -1 and so
  // 2.
  if (storeModeNum >= 3) storeModeNum = 0;
  if (storeModeNum < 0) storeModeNum = 2;
  engine::Object& view = *w.find("storyView");
  if (storeModeNum == 0) {
    view.setLocalPosition({0, stripY(w, "storyCard"), 0});
    sceneNameLoad = storyScene(w.store().getString(keys::kStoryLevel), kRandomLevelEndByArrows);
  } else if (storeModeNum == 1) {
    view.setLocalPosition({0, stripY(w, "survivalCard"), 0});
    // The arena is drawn when the card comes up, for example "4Survival", so coming back to this
    // card draws anew.
    sceneNameLoad = std::to_string(w.random().range(kFirstArenaDigit, kArenaDigitEnd)) + "Survival";
  } else {
    view.setLocalPosition({0, stripY(w, "trainingCard"), 0});
    sceneNameLoad = "TrainingRoom";
  }
}

}  // namespace game
