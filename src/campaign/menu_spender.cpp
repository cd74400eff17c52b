#include "campaign/menu_spender.h"

#include <array>
#include <string_view>

#include "campaign/tap.h"
#include "game/fight/registered_component.h"
#include "game/fight/skin_collector.h"
#include "game/profile/keys.h"
#include "game/profile/weapon_record.h"
#include "game/widgets/drag_scroll.h"

namespace campaign {

namespace {
constexpr int kMostTapsPerVisit = 60;  // a button that keeps its tag cannot loop forever
constexpr int kCraftPages = 3;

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

struct RuneChoice {
  const char* object;
  std::string_view resource;
};
constexpr std::array<RuneChoice, 5> kRuneChoices = {{{"rune_fire", game::keys::kFireRune},
                                                     {"rune_star", game::keys::kStarRune},
                                                     {"rune_lightning", game::keys::kLightningRune},
                                                     {"rune_sun", game::keys::kSunRune},
                                                     {"rune_water", game::keys::kWaterRune}}};
}  // namespace

void MenuSpender::visit() {
  runtime_.start("MainMenu");
  settle(runtime_, 5);
  // The day's reward window pays when it opens; its TAKE closes it, and the
  // window takes every other touch until then.
  tap("b_destroyParent");
  craftWeapon();
  buyWeapon();
  buySkills();
  craftRunes();
  upgradeWeapon();
  buySkins();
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
  equipNewest(itemsBefore);
}

void MenuSpender::equipNewest(const std::string& itemsBefore) {
  const std::string items = runtime_.store().getString(game::keys::kItems);
  if (items == itemsBefore) return;
  const std::string key = items.substr(items.find_last_of(';') + 1);
  tap("b_items");
  tap("b_weapons");
  if (tap(tile(key))) tap("b_equip");
}

void MenuSpender::craftWeapon() {
  engine::World& world = runtime_.world();
  engine::Store& store = runtime_.store();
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
      }
    }
    if (!best) continue;
    const std::string itemsBefore = store.getString(game::keys::kItems);
    tap(best);
    tap("b_craftItem");
    ++crafted_;
    equipNewest(itemsBefore);
    tap("b_craft");
  }
}

void MenuSpender::craftRunes() {
  engine::World& world = runtime_.world();
  tap("b_items");
  tap("b_craft");
  for (int page = 0; page < kCraftPages; ++page, tap("b_craftListR")) {
    for (const engine::ObjectRef& card : world.findAllWithTag("CraftItem")) {
      if (!shownRecipe(runtime_, *card, true)) continue;
      tap(card.get());
      crafted_ += tapWhilePayable(runtime_, [&] { return world.tryFind("b_craftItem").get(); });
    }
  }
}

void MenuSpender::buySkills() {
  engine::World& world = runtime_.world();
  tap("b_items");
  tap("b_character");
  skillLevels_ += tapWhilePayable(runtime_, [&] { return world.tryFind("b_skillLevelUp").get(); });
}

void MenuSpender::upgradeWeapon() {
  engine::World& world = runtime_.world();
  engine::Store& store = runtime_.store();
  const RuneChoice* most = nullptr;
  for (const RuneChoice& rune : kRuneChoices)
    if (!most || store.getInt(rune.resource) > store.getInt(most->resource)) most = &rune;
  if (!most || store.getInt(most->resource) == 0) return;
  tap("b_items");
  tap("b_weapons");
  if (!tap(tile(store.getString(game::keys::kWeapon)))) return;
  if (!tap("b_upgrade")) return;
  // Rune pictures elsewhere in the menu share the choices' names: look inside the panel.
  engine::ObjectRef button = world.tryFind("bb_upgrade");
  engine::Object* panel = button.get();
  while (panel && !game::componentNamed(*panel, "weaponUpgradePanel"))
    panel = panel->parentObject();
  if (!panel || !tap(panel->descendant(most->object))) return;
  upgrades_ += tapWhilePayable(runtime_, [&] { return panel->descendant("bb_upgrade"); });
  upgrades_ += tapWhilePayable(runtime_, [&] { return panel->descendant("bb_upgradeScroll"); });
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
    if (store.getInt(game::keys::kGold) < prices[skin]) return;
    engine::Object* cell = grid->child("skin" + std::to_string(skin));
    // Cells below the grid's window are hidden until the list is wheeled up to them.
    for (int i = 0; i < kMostTapsPerVisit && cell && !cell->activeInHierarchy(); ++i)
      wheelAt(runtime_, middle, -1);
    if (!tap(cell) || !buy->activeInHierarchy() || !payable(buy.get())) return;
    tap(buy.get());
    ++skins_;
  }
}

}  // namespace campaign
