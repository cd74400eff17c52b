#include "campaign/menu_spender.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "campaign/reward_taker.h"
#include "campaign/tap.h"
#include "game/fight/registered_component.h"
#include "game/fight/skin_collector.h"
#include "game/menus/weapon_upgrade_panel.h"
#include "game/profile/keys.h"
#include "game/profile/weapon_record.h"
#include "game/widgets/drag_scroll.h"

namespace campaign {

namespace {
constexpr int kMostTapsPerVisit = 60;  // a button that keeps its tag cannot loop forever
constexpr int kCraftPages = 3;
constexpr double kIncomeWeight = 0.2;  // of the newest visit in the average gem income
constexpr double kSaveVisits = 8;      // visits of gem income a shop weapon is saved for
constexpr int kSkillBasePrice = 30, kSkillPricePerLevel = 2;
constexpr int kRunesPerLevel = 2;   // a rune upgrade costs this many runes per weapon level
constexpr int kGoldPerRune = 1000;  // and this much gold per rune

// The menu leaves a button untagged while what it buys cannot be paid.
bool payable(const engine::Object* button) {
  return button && button->compareTag("Button");
}

// The menu's components are read through the registry: the simulated player
// knows the menu only as the game's data names it, not by its code.

// The recipe of a card on the craft page shown, when the card makes a
// resource (resource true) or a weapon (false).
engine::Component* shownRecipe(app::Runtime& runtime, const engine::Object& card, bool resource) {
  engine::Component* recipe = game::componentNamed(card, "craftItem");
  return recipe && game::boolField(*recipe, "itsResource") == resource && onScreen(runtime, card)
             ? recipe
             : nullptr;
}

// Taps the button find() gives for as long as it can be paid; the taps made.
template <class Find>
int tapWhilePayable(app::Runtime& runtime, Find find) {
  int taps = 0;
  for (engine::Object* button = find(); taps < kMostTapsPerVisit && payable(button);
       button = find()) {
    tapObject(runtime, button);
    ++taps;
  }
  return taps;
}

}  // namespace

void MenuSpender::visit() {
  if (runtime_.world().sceneName() != "MainMenu") runtime_.start("MainMenu");
  settle(runtime_, 5);
  engine::Store& store = runtime_.store();
  const int gems = store.getInt(game::keys::kGem);
  gemIncome_ += kIncomeWeight * (std::max(0, gems - gemsLeft_) - gemIncome_);
  RewardTaker rewards(runtime_, watchAds_, visit_);
  rewards.closeWindows();
  rewards.collectAchievements();
  const std::string itemsBefore = store.getString(game::keys::kItems);
  rewards.takeFreeChests();
  equipIfStronger(itemsBefore);
  craftWeapon();
  buyWeapon();
  buySkills();
  const int day = runtime_.world().clock().dayOfMonth();
  // Once a day a scroll from the shop with the gems the skill levels left.
  if (day != spunOnDay_) rewards.buyScrollChest(gemsKeptForShop());
  rewards.spinWheel(gemsKeptForShop(), day == spunOnDay_ ? 0 : 1);
  spunOnDay_ = day;
  upgradeWeapon();
  craftRunes();
  upgradeWeapon();
  buySkins();
  gemsLeft_ = store.getInt(game::keys::kGem);
}

bool MenuSpender::playStory() {
  tap("b_story");
  return tap("b_play") && runtime_.world().sceneName() != "MainMenu";
}

// The cheapest shop offer stronger than the equipped weapon whose price the
// gems will reach within kSaveVisits visits; 0 when there is none.
int MenuSpender::gemsKeptForShop() {
  engine::ObjectRef shop = runtime_.world().tryFind("weaponShop");
  if (!shop) return 0;
  const int reach =
      runtime_.store().getInt(game::keys::kGem) + static_cast<int>(kSaveVisits * gemIncome_);
  int kept = 0;
  for (const char* slotName : {"slot1", "slot2", "slot3", "slot4"}) {
    engine::Object* slot = shop->child(slotName);
    engine::Component* offer = slot ? game::componentNamed(*slot, "itemShopWeapon") : nullptr;
    if (!offer || !slot->child("b_buyWeap")) continue;
    const int price = game::intField(*offer, "price");
    if (game::intField(*offer, "weapNum") > equippedNumber() && price <= reach &&
        (kept == 0 || price < kept))
      kept = price;
  }
  return kept;
}

void MenuSpender::equipIfStronger(const std::string& itemsBefore) {
  const std::string items = runtime_.store().getString(game::keys::kItems);
  if (items == itemsBefore) return;
  const std::string key = items.substr(items.find_last_of(';') + 1);
  const std::string record = runtime_.store().getString(key);
  if (!record.empty() && game::WeaponRecord(record).weaponNumber() > equippedNumber())
    equipNewest(itemsBefore);
}

bool MenuSpender::tap(engine::Object* object) {
  return tapObject(runtime_, object);
}

bool MenuSpender::tap(const char* name) {
  return tapNamed(runtime_, name);
}

// The weapon list's tile of an item; other objects carry item keys as names too.
engine::Object* MenuSpender::tile(const std::string& key) {
  engine::ObjectRef view = runtime_.world().tryFind("itemsView");
  if (!view) return nullptr;
  for (const engine::ObjectRef& c : view->children())
    if (engine::Object* child = c.get(); child && !child->destroying() && child->name() == key)
      return child;
  return nullptr;
}

// The tile of an item on the weapon list, scrolled into the list's window by
// its arrows (the list shows a few rows at a time); nullptr when it is not there.
engine::Object* MenuSpender::shownTile(const std::string& key) {
  for (const char* arrow : {"bb_itemsDown", "bb_itemsUp"})
    for (int i = 0; i < kMostTapsPerVisit; ++i) {
      engine::Object* found = tile(key);
      if (!found) return nullptr;
      if (found->activeInHierarchy() && onScreen(runtime_, *found)) return found;
      const engine::Vec3 before = found->position();
      if (!tap(arrow) || found->position() == before) break;
    }
  return nullptr;
}

int MenuSpender::equippedNumber() {
  engine::Store& store = runtime_.store();
  return game::WeaponRecord(store.getString(store.getString(game::keys::kWeapon))).weaponNumber();
}

void MenuSpender::buyWeapon() {
  engine::World& world = runtime_.world();
  engine::Store& store = runtime_.store();
  engine::ObjectRef shop = world.tryFind("weaponShop");
  if (!shop) return;
  engine::Object* best = nullptr;
  int bestNumber = equippedNumber();
  for (const char* slotName : {"slot1", "slot2", "slot3", "slot4"}) {
    engine::Object* slot = shop->child(slotName);
    engine::Component* offer = slot ? game::componentNamed(*slot, "itemShopWeapon") : nullptr;
    if (!offer || !slot->child("b_buyWeap")) continue;
    const int number = game::intField(*offer, "weapNum");
    if (number > bestNumber && game::intField(*offer, "price") <= store.getInt(game::keys::kGem)) {
      best = slot;
      bestNumber = number;
    }
  }
  if (!best) return;
  const std::string itemsBefore = store.getString(game::keys::kItems);
  tap("b_shop");
  tap("b_other");
  tap(best->child("b_buyWeap"));
  const std::string itemsAfter = store.getString(game::keys::kItems);
  if (itemsAfter == itemsBefore) return;  // the gems were short
  ++weaponsBought_;
  visit_.push_back("shop-weapon-" + std::to_string(bestNumber));
  equipNewest(itemsBefore);
}

void MenuSpender::equipNewest(const std::string& itemsBefore) {
  const std::string items = runtime_.store().getString(game::keys::kItems);
  if (items == itemsBefore) return;
  const std::string key = items.substr(items.find_last_of(';') + 1);
  tap("b_items");
  tap("b_weapons");
  if (tap(shownTile(key))) tap("b_equip");
}

// A stronger weapon whose materials and gems are in hand waits only for gold:
// the player keeps the gold for it.
bool MenuSpender::onlyGoldShort(engine::Component& recipe) {
  engine::Store& store = runtime_.store();
  for (const char* need : {"wood", "iron", "rock", "powder", "lava", "diamond", "gem"})
    if (store.getInt(need) < game::intField(recipe, need)) return false;
  return store.getInt(game::keys::kGold) < game::intField(recipe, "gold");
}

bool MenuSpender::spareGold(int price) {
  return runtime_.store().getInt(game::keys::kGold) - price >= goldKept_;
}

void MenuSpender::craftWeapon() {
  engine::World& world = runtime_.world();
  engine::Store& store = runtime_.store();
  goldKept_ = 0;
  tap("b_items");
  tap("b_craft");
  for (int page = 0; page < kCraftPages; ++page, tap("b_craftListR")) {
    engine::Object* best = nullptr;
    int bestNumber = equippedNumber();
    for (const engine::ObjectRef& card : world.findAllWithTag("CraftItem")) {
      engine::Component* recipe = shownRecipe(runtime_, *card, false);
      if (!recipe) continue;
      const int number = std::stoi(game::textField(*recipe, "identificator"));
      if (number <= bestNumber) continue;
      tap(card.get());
      if (payable(world.tryFind("b_craftItem").get())) {
        best = card.get();
        bestNumber = number;
      } else if (onlyGoldShort(*recipe)) {
        const int gold = game::intField(*recipe, "gold");
        if (goldKept_ == 0 || gold < goldKept_) goldKept_ = gold;
      }
    }
    if (!best) continue;
    const std::string itemsBefore = store.getString(game::keys::kItems);
    tap(best);
    tap("b_craftItem");
    ++crafted_;
    visit_.push_back("craft-weapon-" + std::to_string(bestNumber));
    equipNewest(itemsBefore);
    tap("b_craft");
  }
}

void MenuSpender::craftRunes() {
  engine::World& world = runtime_.world();
  engine::Store& store = runtime_.store();
  const std::string record = store.getString(store.getString(game::keys::kWeapon));
  const int level = record.empty() ? 0 : game::WeaponRecord(record).number(game::kLevelField);
  const int runesNeeded = kRunesPerLevel * std::max(level, 1);  // the next rune upgrade's price
  tap("b_items");
  tap("b_craft");
  for (int page = 0; page < kCraftPages; ++page, tap("b_craftListR")) {
    for (const engine::ObjectRef& card : world.findAllWithTag("CraftItem")) {
      engine::Component* recipe = shownRecipe(runtime_, *card, true);
      if (!recipe) continue;
      // Scrolls are spent at once; a rune is made only while the next upgrade lacks it.
      const std::string resource = game::textField(*recipe, "identificator");
      const bool scroll = resource == game::keys::kScrollUpgrade;
      tap(card.get());
      const int price = game::intField(*recipe, "gold");
      const int made = tapWhilePayable(runtime_, [&]() -> engine::Object* {
        if ((!scroll && store.getInt(resource) >= runesNeeded) || !spareGold(price)) return nullptr;
        return world.tryFind("b_craftItem").get();
      });
      crafted_ += made;
      visit_.insert(visit_.end(), made, scroll ? "craft-scroll" : "craft-rune");
    }
  }
}

void MenuSpender::buySkills() {
  engine::World& world = runtime_.world();
  tap("b_items");
  tap("b_character");
  engine::Store& store = runtime_.store();
  const int kept = gemsKeptForShop();
  // The level-up button is pressed only while the gems left after it keep
  // what a shop weapon needs.
  const int levels = tapWhilePayable(runtime_, [&]() -> engine::Object* {
    const int price = kSkillBasePrice + kSkillPricePerLevel * store.getInt(game::keys::kCharLevel);
    if (store.getInt(game::keys::kGem) - price < kept) return nullptr;
    return world.tryFind("b_skillLevelUp").get();
  });
  skillLevels_ += levels;
  visit_.insert(visit_.end(), levels, "skill");
}

void MenuSpender::upgradeWeapon() {
  engine::World& world = runtime_.world();
  engine::Store& store = runtime_.store();
  const game::UpgradeChoice* most = nullptr;
  for (const game::UpgradeChoice& rune : game::kUpgradeChoices) {
    if (game::resourceByKey(rune.resource)->kind != game::ResourceKind::rune) continue;
    if (!most || store.getInt(rune.resource) > store.getInt(most->resource)) most = &rune;
  }
  if (!most || store.getInt(most->resource) + store.getInt(game::keys::kScrollUpgrade) == 0) return;
  tap("b_items");
  tap("b_weapons");
  if (!tap(shownTile(store.getString(game::keys::kWeapon)))) return;
  if (!tap("b_upgrade")) return;
  // Rune pictures elsewhere in the menu share the choices' names: look inside the panel.
  engine::ObjectRef button = world.tryFind("bb_upgrade");
  engine::Object* panel = button.get();
  while (panel && !game::componentNamed(*panel, "weaponUpgradePanel"))
    panel = panel->parentObject();
  if (!panel || !tap(panel->descendant(most->object))) return;
  const int runeUpgrades = tapWhilePayable(runtime_, [&]() -> engine::Object* {
    const std::string record = store.getString(store.getString(game::keys::kWeapon));
    const int level = record.empty() ? 0 : game::WeaponRecord(record).number(game::kLevelField);
    if (!spareGold(kGoldPerRune * kRunesPerLevel * std::max(level, 1))) return nullptr;
    return panel->descendant("bb_upgrade");
  });
  const int scrollUpgrades =
      tapWhilePayable(runtime_, [&] { return panel->descendant("bb_upgradeScroll"); });
  upgrades_ += runeUpgrades + scrollUpgrades;
  visit_.insert(visit_.end(), runeUpgrades, "upgrade-" + std::string(most->resource));
  visit_.insert(visit_.end(), scrollUpgrades, "upgrade-scroll");
  tap(panel->descendant("b_close"));
}

void MenuSpender::buySkins() {
  engine::World& world = runtime_.world();
  engine::Store& store = runtime_.store();
  tap("b_items");
  tap("b_skin");
  engine::ObjectRef collector = world.tryFind("_SkinCollector");
  engine::ObjectRef scroll = world.tryFind("skinsScroll");
  engine::ObjectRef grid = world.tryFind("skinsGrid");
  engine::Component* page = grid ? game::componentNamed(*grid, "SelectSkin") : nullptr;
  if (!collector || !scroll || !page) return;
  // The buy button is hidden until a cell is touched, so the page's own reference finds it.
  const engine::ObjectRef& buy = game::objectField(*page, "b_buySkin");
  if (!buy) return;
  const std::vector<int>& prices = collector->require<game::SkinCollector>().skinPrice;
  const auto& window = scroll->require<game::DragScroll>();
  const engine::Vec2 middle =
      scroll->parentObject()->position().xy() + (window.areaMin + window.areaMax) * 0.5f;
  for (int skin = 1; skin < static_cast<int>(prices.size()); ++skin) {
    if (store.getInt(game::keys::skinKey(skin)) == 1) continue;
    if (store.getInt(game::keys::kGold) < prices[skin] || !spareGold(prices[skin])) return;
    engine::Object* cell = grid->child("skin" + std::to_string(skin));
    // Cells below the grid's window are hidden until the list is wheeled up to them.
    for (int i = 0; i < kMostTapsPerVisit && cell && !cell->activeInHierarchy(); ++i)
      wheelAt(runtime_, middle, -1);
    if (!tap(cell) || !buy->activeInHierarchy() || !payable(buy.get())) return;
    tap(buy.get());
    ++skins_;
    visit_.push_back("skin-" + std::to_string(skin));
  }
}

}  // namespace campaign
