#include "campaign/menu_spender.h"

#include <array>
#include <string_view>

#include "campaign/tap.h"
#include "engine/render/text_label.h"
#include "game/fight/registered_component.h"
#include "game/fight/skin_collector.h"
#include "game/profile/keys.h"
#include "game/profile/weapon_record.h"
#include "game/widgets/drag_scroll.h"

namespace campaign {

namespace {
constexpr int kMostTapsPerVisit = 60;  // a button that keeps its tag cannot loop forever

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
  engine::ObjectRef object = runtime_.world().tryFind(name);
  return tap(object.get());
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
    if (!slot || !slot->child("b_buyWeap")) continue;
    const int number = store.getInt("weaponShop" + std::string(slotName).substr(4));
    engine::Object* priceText = slot->child("price");
    const int price = priceText ? std::stoi(priceText->require<engine::TextLabel>().text) : 0;
    if (number > bestNumber && price <= store.getInt(game::keys::kGem)) {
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

namespace {
const std::string& textField(engine::Component& c, std::string_view name) {
  return *static_cast<std::string*>(c.type().field(name)->address(c));
}
const engine::ObjectRef& refField(engine::Component& c, std::string_view name) {
  return *static_cast<engine::ObjectRef*>(c.type().field(name)->address(c));
}
bool boolField(engine::Component& c, std::string_view name) {
  return *static_cast<bool*>(c.type().field(name)->address(c));
}

constexpr int kCraftPages = 3;
}  // namespace

void MenuSpender::craftWeapon() {
  engine::World& world = runtime_.world();
  engine::Store& store = runtime_.store();
  tap("b_items");
  tap("b_craft");
  for (int page = 0; page < kCraftPages; ++page, tap("b_craftListR")) {
    engine::Object* best = nullptr;
    int bestNumber = equippedNumber();
    for (const engine::ObjectRef& card : world.findAllWithTag("CraftItem")) {
      engine::Component* recipe = game::componentNamed(*card, "craftItem");
      if (!recipe || boolField(*recipe, "itsResource") || !onScreen(runtime_, *card)) continue;
      const int number = std::stoi(textField(*recipe, "identificator"));
      if (number <= bestNumber) continue;
      tap(card.get());
      engine::ObjectRef button = world.tryFind("b_craftItem");
      // The card leaves the craft button untagged while it cannot be paid.
      if (button && button->compareTag("Button")) {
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
      engine::Component* recipe = game::componentNamed(*card, "craftItem");
      if (!recipe || !boolField(*recipe, "itsResource") || !onScreen(runtime_, *card)) continue;
      tap(card.get());
      for (int i = 0; i < kMostTapsPerVisit; ++i) {
        engine::ObjectRef button = world.tryFind("b_craftItem");
        if (!button || !button->compareTag("Button")) break;
        tap(button.get());
        ++crafted_;
      }
    }
  }
}

void MenuSpender::buySkills() {
  engine::World& world = runtime_.world();
  tap("b_items");
  tap("b_character");
  for (int i = 0; i < kMostTapsPerVisit; ++i) {
    engine::ObjectRef button = world.tryFind("b_skillLevelUp");
    // The page leaves the button untagged while the gems are short.
    if (!button || !button->compareTag("Button")) return;
    tap(button.get());
    ++skillLevels_;
  }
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
  for (int i = 0; i < kMostTapsPerVisit; ++i) {
    // The panel tags the button only while runes and gold suffice.
    engine::Object* upgrade = panel->descendant("bb_upgrade");
    if (!upgrade || !upgrade->compareTag("Button")) break;
    tap(upgrade);
    ++upgrades_;
  }
  for (int i = 0; i < kMostTapsPerVisit; ++i) {
    engine::Object* scroll = panel->descendant("bb_upgradeScroll");
    if (!scroll || !scroll->compareTag("Button")) break;
    tap(scroll);
    ++upgrades_;
  }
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
  const engine::ObjectRef& buy = refField(*page, "b_buySkin");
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
    if (!tap(cell) || !buy->activeInHierarchy() || !buy->compareTag("Button")) return;
    tap(buy.get());
    ++skins_;
  }
}

}  // namespace campaign
