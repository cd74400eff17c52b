/*
 * The menu sets itself up in two steps and then runs on touches. awake finds the objects needed
 * early and performs a fresh profile's first start; start fills the labels from the store, loads
 * the working copies of the weapon data and builds the tiles. After that, update pays a pending
 * social reward, answers the pause action, sends touches on buttons to HitButton and on tiles to
 * SelectItem, and keeps the marker on the equipped weapon. Gold and gems stay in the store and
 * change through the wallet, which calls ShowWallet back.
 */
#include "game/menus/menu.h"

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/parse.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/text_field.h"
#include "engine/platform/platform.h"
#include "engine/render/text_label.h"
#include "game/menus/menu_layout.h"
#include "game/profile/first_start.h"
#include "game/profile/keys.h"
#include "game/profile/wallet.h"
#include "game/widgets/esc_close.h"
#include "game/widgets/reward_card.h"
#include "game/widgets/window_on_camera.h"

namespace game {

namespace {

constexpr float kSocialRewardDelay = 3;  // instaRew counts from 1 to past this
constexpr int kSocialRewardGold = 3000;
constexpr int kSocialRewardGems = 40;
// Any value of zero or less stops the count in update; this one also tells a paid reward from the
// idle 0.
constexpr float kSocialRewardPaid = -9999;

// The label must exist and carry a TextLabel, as the result of the lookup is used without a test.
void setText(engine::World& w, std::string_view label, const std::string& text) {
  w.find(label)->require<engine::TextLabel>().text = text;
}

void showPlayerName(engine::World& w, const std::string& name) {
  w.find("InputField")->require<engine::TextField>().setText(name);
}

}  // namespace

void Menu::awake() {
  engine::World& w = world();
  weapSelect = w.find("weapSelect");
  // Looked up with tryFind, so a scene without this view still gets through creation.
  itemsView_ = w.tryFind("itemsView");
  firstStart();
}

void Menu::firstStart() {
  engine::World& w = world();
  engine::Store& store = w.store();
  // On later starts the tutorial hand is removed; on the first it is moved to the world's origin
  // at the end of this method.
  if (store.getInt(keys::kFirstStart) != 0) {
    w.destroy(w.find("tutorial_Hand"));
    return;
  }
  // The starting weapon is added from the untouched working copies (counter
  // 0, empty list), so a first start cut short writes item 1 again.
  runFirstStart(store, w.random(), [this](engine::Store& s) {
    markNewWeapon();
    // The copy is a separate value: the added weapon reaches the menu's fields through
    // storeWorkingCopies, and UpdateItemsView builds the tiles from those fields. The three steps
    // have to stay in this order.
    WeaponItems copy = workingCopies();
    copy.add(s, kStartingWeapon);
    storeWorkingCopies(copy);
    UpdateItemsView();
  });
  // No weekly reward on the very first start.
  if (engine::ObjectRef week = w.tryFind("WeekReward")) w.destroy(week);
  w.find("tutorial_Hand")->setPosition({0, 0, 0});
}

void Menu::start() {
  engine::World& w = world();
  engine::Store& store = w.store();
  // The marker stays only while the stored value is exactly 1.
  if (store.getInt(keys::kShowOnline) != 1) w.destroy(w.find("redMarkerOnline"));
  // An empty mode is filled in before it is read again below to place the highlight.
  if (store.getString(keys::kMultiplayerMode).empty())
    store.setString(keys::kMultiplayerMode, keys::kMultiplayer1v1);
  if (store.getInt(keys::kInstag) == 1) w.destroy(w.find("b_insta"));
  // Adding nothing leaves the balance alone but makes the wallet refresh both counters.
  SetGoldGem(0, 0);
  const std::string level = store.getString(keys::kStoryLevel);
  sceneNameLoad = storyScene(level, kRandomLevelEndAtStart);
  // The label shows the stored story level, even when the scene to load was drawn at random.
  setText(w, "t_numChapter", level);
  showPlayerName(w, store.getString(keys::kName));
  const std::string mode = store.getString(keys::kMultiplayerMode);
  // For one against one the highlight stays where the scene has it; the other two modes move it
  // onto their button.
  engine::Object& arenaHighlight = *w.find("multiplayerSelect");
  if (mode == keys::kMultiplayer5) arenaHighlight.setPosition(w.find("b_5players")->position());
  if (mode == keys::kMultiplayer5nw) arenaHighlight.setPosition(w.find("b_5noweapon")->position());
  // A negative rank is raised to 0 in the store before the label below reads it.
  if (store.getInt(keys::kRank) < 0) store.setInt(keys::kRank, 0);
  // The empty key hides the weapon details, as no tile is selected yet.
  w.sendMessage(w.find("itemsCharacteristics"), "SetSelected", std::string());
  setText(w, "t_rankPlace", std::to_string(store.getInt(keys::kRank)));
  setText(w, "t_wins", std::to_string(store.getInt(keys::kWins)));
  setText(w, "t_lose", std::to_string(store.getInt(keys::kLose)));
  setText(w, "t_survDeath", std::to_string(store.getInt(keys::kSurvDeath)));
  pickItem = w.find("pickItem");
  bg_buttonMain = w.find("bg_buttonMain");
  // The equip button is pushed aside along its own right axis. The shift is relative, so a second
  // run would push it further.
  engine::Object& equip = *w.find("b_equip");
  equip.setPosition(equip.position() + engine::Vec3(equip.right() * -kOutOfView, 0));
  // The tiles are built from these copies, so loading comes first.
  loadWorkingCopies();
  UpdateItemsView();
  if (store.getInt(keys::kHaveNewWeap) == 1) markNewWeapon();
  // A stored 2 opens the online page just as a press on its button would.
  if (store.getInt(keys::kGameModes) == 2) GameType(w.find("b_online"));
}

std::string Menu::storyScene(const std::string& level, int randomEnd) {
  // Up to the last ordered level the scene has the level's own name. Beyond it each call draws
  // anew, so two calls at the same level can give different scenes.
  if (engine::parseInt(level) <= kLastOrderedLevel) return level;
  return std::to_string(world().random().range(kFirstRandomLevel, randomEnd));
}

void Menu::update() {
  engine::World& w = world();
  if (instaRew > 0) {
    // Counting from 1 to past 3 takes a little over two seconds of frame time.
    instaRew += w.deltaTime();
    if (instaRew > kSocialRewardDelay) {
      SetGoldGem(kSocialRewardGold, kSocialRewardGems);
      RewardCard::show(w, "follow",
                       {{std::string(keys::kGold), kSocialRewardGold},
                        {std::string(keys::kGem), kSocialRewardGems}});
      // Being negative, this fails the test above on the next frame, so the reward is paid once
      // per count.
      instaRew = kSocialRewardPaid;
    }
  }

  auto* input = w.module<engine::Input>();
  if (input && input->actionPressed(engine::Action::Pause)) {
    // EscClose gets the first chance at the press; the quit question appears if it reports nothing
    // closed and the scene has set a window.
    if (!EscClose::answer(w) && quitWindow) {
      // Back with nothing open leaves the game, once the player says so.
      showOnCamera(w, quitWindow, "quitWindow");
    }
  }
  if (engine::Object* hit = engine::touchedObject(w)) {
    // The colon is the full-width one (U+FF1A).
    w.log().info("hit.collider.tag\xEF\xBC\x9A[" + hit->tag() + "];Name: [" + hit->name() + "]");
    if (hit->compareTag("Button")) {
      // The action runs before the click sound. An object with neither tag is logged and otherwise
      // ignored here.
      HitButton(hit->ref());
      playSound();
    } else if (hit->compareTag("Item")) {
      SelectItem(*hit);
      playSound();
    }
  }

  // Copied each frame, after the touches, because tiles move when the list scrolls. With no
  // equipped tile the marker stays where it was.
  if (engine::Object* tile = equippedTile()) weapSelect->setPosition(tile->position());
}

void Menu::SetGoldGem(int gold, int gem) {
  // Negative amounts spend, as the weapon shop does with its price. The balance is not compared
  // here, so the shop does that before calling.
  addGoldGem(world(), gold, gem);
}

void Menu::ShowWallet() {
  engine::World& w = world();
  // Both numbers are read afresh from the store, so this can be called after a change made
  // anywhere.
  engine::Store& store = w.store();
  setText(w, "t_gold", std::to_string(store.getInt(keys::kGold)));
  setText(w, "t_gem", std::to_string(store.getInt(keys::kGem)));
}

void Menu::SetPlayerName(const std::string& name) {
  // An emptied field keeps the name the player had.
  if (!name.empty()) world().store().setString(keys::kName, name);
}

void Menu::openSocialPage() {
  engine::Platform& platform = engine::Platform::of(world());
  const std::string address = platform.setting("socialPage");
  // An empty setting means no page is opened.
  if (!address.empty()) platform.openUrl(address);
}

void Menu::playSound() {
  // The sound is optional: a menu object without an audio source stays silent.
  if (auto* sound = object().get<engine::AudioSource>()) sound->play();
}

namespace {
// The fights the play buttons may load.
std::vector<std::string> menuScenes() {
  // The list holds 46 names: 2 fixed ones, the levels "1" to "24", and 5 times 4 fights from
  // "1Survival" to "5multiplayer5nw".
  std::vector<std::string> scenes = {"TrainingRoom", "Intro"};
  for (int level = 1; level <= 24; ++level) scenes.push_back(std::to_string(level));
  for (int d = 1; d <= 5; ++d)
    for (const char* kind : {"Survival", "multiplayer1v1", "multiplayer5", "multiplayer5nw"})
      scenes.push_back(std::to_string(d) + kind);
  return scenes;
}
}  // namespace

// SetGoldGem takes two numbers, so it is called by reference, never by name.
void Menu::describe(engine::TypeBuilder<Menu>& b) {
  // Data and calls by name depend on these strings, so renaming a member in the code alone leaves
  // them working, while changing a string here breaks whatever uses it.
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
      .field("removeQuestion", &Menu::removeQuestion)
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
}

}  // namespace game
