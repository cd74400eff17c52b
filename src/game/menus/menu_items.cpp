// The menu's owned weapons: adding, creating and removing items, the tiles of
// the weapon list, selecting a tile and equipping it.
#include <string>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/menus/menu.h"
#include "game/menus/menu_layout.h"
#include "game/profile/keys.h"
#include "game/profile/weapon_collector.h"
#include "game/profile/weapon_record.h"

namespace game {

namespace {

// Tier tints of the tiles' frame sprites by weapon number, and the crafted one.
constexpr engine::Color kTier2{0, 0.5f, 1, 0.3f};  // 15 and up
constexpr engine::Color kTier3{1, 0, 1, 0.3f};     // 21 and up
constexpr engine::Color kTier4{1, 0, 0, 0.3f};     // 25 and up
constexpr engine::Color kCrafted{1, 0.5f, 0, 0.3f};

// The grid: five tiles a row 1.5 apart, four rows; the rest are parked far below.
constexpr float kTileStep = 1.5f;
constexpr float kLastColumn = 7;
constexpr float kLastRow = -5;
constexpr float kParkedRow = -999;
constexpr float kFirstOffset = 0.001f;

constexpr std::string_view kKeptTile = "empty";

void tintChildSprites(engine::Object& tile, engine::Color tint) {
  for (const engine::ObjectRef& c : tile.children())
    if (engine::Object* child = c.get())
      if (auto* sprite = child->get<engine::SpriteRenderer>()) sprite->color = tint;
}

}  // namespace

void Menu::loadWorkingCopies() {
  const WeaponItems copy = WeaponItems::load(world().store());
  items = copy.items;
  lastItem = copy.lastItem;
  weapon = copy.weapon;
}

void Menu::storeWorkingCopies(const WeaponItems& copy) {
  items = copy.items;
  lastItem = copy.lastItem;
  weapon = copy.weapon;
}

void Menu::markNewWeapon() {
  world().find("redMarkerItems")->setLocalPosition(kNewWeaponMarkerShown);
}

void Menu::AddWeaponItem(int numItem) {
  markNewWeapon();
  loadWorkingCopies();
  WeaponItems copy = workingCopies();
  copy.add(world().store(), numItem);
  storeWorkingCopies(copy);
  itemOne = world().store().getString(keys::itemKey(lastItem));
  UpdateItemsView();
}

void Menu::CreateWeaponItem(const std::string& hash) {
  loadWorkingCopies();
  WeaponItems copy = workingCopies();
  itemOne = WeaponRecord(hash).str();
  copy.create(world().store(), itemOne);
  storeWorkingCopies(copy);
  UpdateItemsView();
}

void Menu::DeleteWeaponItem(const std::string& str) {
  engine::World& w = world();
  w.sendMessage(w.find("itemsCharacteristics"), "SetSelected", std::string());
  pickItem->setPosition(pickItem->position() + engine::Vec3(0, kPickItemAway));
  loadWorkingCopies();
  WeaponItems copy = workingCopies();
  copy.remove(w.store(), str);
  storeWorkingCopies(copy);
  if (engine::ObjectRef tile = w.tryFind(str)) w.destroy(tile);
  w.find("b_equip")->setPosition(kEquipParked);
}

void Menu::UpdateItemsView() {
  engine::World& w = world();
  engine::Object& view = *w.find("itemsView");
  for (const engine::ObjectRef& c : view.children())
    if (engine::Object* child = c.get(); child && child->name() != kKeptTile) w.destroy(c);
  const auto& catalogue = w.find("_WeaponCollector")->require<WeaponCollector>();
  float dx = kFirstOffset, dy = kFirstOffset;
  for (const std::string& key : listedKeys(items)) {
    if (key.empty()) continue;
    const WeaponRecord record(w.store().getString(key));
    const int number = record.weaponNumber();
    engine::ObjectRef picture = weaponTemplate(catalogue, number);
    engine::ObjectRef tile = w.instantiate(itemPrefab, view.position() + engine::Vec3(dx, dy),
                                           itemPrefab->rotation(), view.ref());
    for (const engine::ObjectRef& c : picture->children())
      if (c->name() == "weap2")
        tile->require<engine::SpriteRenderer>().art = c->require<engine::SpriteRenderer>().art;
    if (record.crafted()) {
      tintChildSprites(*tile, kCrafted);
    } else {
      if (number >= 15) tintChildSprites(*tile, kTier2);
      if (number >= 21) tintChildSprites(*tile, kTier3);
      if (number >= 25) tintChildSprites(*tile, kTier4);
    }
    tile->setName(key);
    dx += kTileStep;
    if (dx > kLastColumn) {
      dx = 0;
      dy -= kTileStep;
      if (dy < kLastRow) dy = kParkedRow;
    }
  }
  if (engine::Object* tile = equippedTile()) weapSelect->setPosition(tile->position());
}

engine::Object* Menu::equippedTile() const {
  engine::ObjectRef view = world().tryFind("itemsView");
  if (!view) return nullptr;
  for (const engine::ObjectRef& c : view->children())
    if (engine::Object* child = c.get(); child && !child->destroying() && child->name() == weapon)
      return child;
  return nullptr;
}

void Menu::SelectItem(engine::Object& tile) {
  engine::World& w = world();
  pickItem->setPosition(tile.position());
  selectedItem = tile.name();
  engine::Object& equip = *w.find("b_equip");
  equip.setLocalPosition(kEquipShown);
  if (selectedItem == weapon) equip.setPosition(kEquipParked);
  w.sendMessage(w.find("itemsCharacteristics"), "SetSelected", selectedItem);
}

void Menu::equipSelected() {
  engine::World& w = world();
  w.store().setString(keys::kWeapon, selectedItem);
  weapon = w.store().getString(keys::kWeapon);
  UpdateItemsView();
  w.find("b_equip")->setPosition(kEquipParked);
}

}  // namespace game
