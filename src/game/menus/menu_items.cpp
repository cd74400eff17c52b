// The menu's owned weapons: adding, creating and removing items, the tiles of
// the weapon list, selecting a tile and equipping it.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/menus/items_scroll.h"
#include "game/menus/menu.h"
#include "game/menus/menu_layout.h"
#include "game/menus/weapon_grid.h"
#include "game/menus/weapon_tiers.h"
#include "game/profile/keys.h"
#include "game/profile/weapon_collector.h"
#include "game/profile/weapon_record.h"

namespace game {

namespace {

// Tints the direct children only; the tile's own sprite and deeper levels keep their colour.
// Children without a sprite are passed over.
void tintChildSprites(engine::Object& tile, engine::Color tint) {
  for (const engine::ObjectRef& c : tile.children())
    if (engine::Object* child = c.get())
      if (auto* sprite = child->get<engine::SpriteRenderer>()) sprite->color = tint;
}

}  // namespace

// Refreshes items, lastItem and weapon from the store, so that an edit starts from what is stored
// and not from older members.
void Menu::loadWorkingCopies() {
  storeWorkingCopies(WeaponItems::load(world().store()));
}

void Menu::storeWorkingCopies(const WeaponItems& copy) {
  items = copy.items;
  lastItem = copy.lastItem;
  weapon = copy.weapon;
}

void Menu::markNewWeapon() {
  world().find("redMarkerItems")->setLocalPosition(kNewWeaponMarkerShown);
}

// Runs as load, change, copy back. itemOne is read only after storeWorkingCopies, because its key
// is built from the lastItem that the add has just updated.
void Menu::AddWeaponItem(int numItem) {
  markNewWeapon();
  loadWorkingCopies();
  WeaponItems copy = workingCopies();
  copy.add(world().store(), numItem);
  storeWorkingCopies(copy);
  itemOne = world().store().getString(keys::itemKey(lastItem));
  UpdateItemsView();
}

// The text passes through WeaponRecord and back, so itemOne and the stored item hold the record's
// own spelling. The new-weapon marker is not shown here.
void Menu::CreateWeaponItem(const std::string& hash) {
  loadWorkingCopies();
  WeaponItems copy = workingCopies();
  itemOne = WeaponRecord(hash).str();
  copy.create(world().store(), itemOne);
  storeWorkingCopies(copy);
  UpdateItemsView();
}

// Clears the details and moves the frame and the equip button away before the list is rebuilt,
// which is left to the caller.
void Menu::DeleteWeaponItem(const std::string& str) {
  engine::World& w = world();
  w.sendMessage(w.find("itemsCharacteristics"), "SetSelected", std::string());
  // A relative move; SelectItem later sets an absolute position, which brings the frame back.
  pickItem->setPosition(pickItem->position() + engine::Vec3(0, kPickItemAway));
  loadWorkingCopies();
  WeaponItems copy = workingCopies();
  copy.remove(w.store(), str);
  storeWorkingCopies(copy);
  // The item may have no tile in the scene, hence tryFind.
  if (engine::ObjectRef tile = w.tryFind(str)) w.destroy(tile);
  w.find("b_equip")->setPosition(kEquipParked);
}

void Menu::UpdateItemsView() {
  engine::World& w = world();
  engine::Object& view = *w.find("itemsView");
  for (const engine::ObjectRef& c : view.children())
    if (engine::Object* child = c.get(); child && child->name() != kKeptTile) w.destroy(c);
  const auto& catalogue = w.find("_WeaponCollector")->require<WeaponCollector>();
  const std::vector<std::string> keys = listedKeys(items);
  // Empty keys are neither counted nor given a cell: the keys "3", "", "5" make two tiles, at
  // index 0 and 1.
  int listed = 0;
  for (const std::string& key : keys) listed += key.empty() ? 0 : 1;
  auto* scroll = view.get<itemsScroll>();
  const int firstRow = scroll ? scroll->firstRowFor(listed) : 0;
  if (scroll) scroll->showRows(listed);
  int index = 0;
  for (const std::string& key : keys) {
    if (key.empty()) continue;
    const WeaponRecord record(w.store().getString(key));
    const int number = record.weaponNumber();
    engine::ObjectRef picture = weaponTemplate(catalogue, number);
    engine::ObjectRef tile =
        w.instantiate(itemPrefab, view.position() + gridOffset(index++, firstRow),
                      itemPrefab->rotation(), view.ref());
    setWeaponPicture(*picture, *tile);
    // A crafted weapon takes the crafted tint whatever its tier.
    if (record.crafted())
      tintChildSprites(*tile, kCraftedTint);
    else if (const auto tint = tierTint(number, palette(w)))
      tintChildSprites(*tile, *tint);
    // The key as name is what links a tile to its item: SelectItem, equippedTile and
    // DeleteWeaponItem all go by it.
    tile->setName(key);
  }
  if (engine::Object* tile = equippedTile()) weapSelect->setPosition(tile->position());
}

// Skips tiles already being destroyed, since during a rebuild an old tile can bear the same name
// as its replacement. Returns null when the equipped weapon has no tile.
engine::Object* Menu::equippedTile() const {
  engine::Object* view = itemsView_.get();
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
  // The equipped weapon needs no equip button, so it is parked again.
  if (selectedItem == weapon) equip.setPosition(kEquipParked);
  w.sendMessage(w.find("itemsCharacteristics"), "SetSelected", selectedItem);
}

// The member weapon must change before the rebuild, which places the equipped mark by comparing
// tile names with it.
void Menu::equipSelected() {
  engine::World& w = world();
  w.store().setString(keys::kWeapon, selectedItem);
  weapon = selectedItem;
  UpdateItemsView();
  w.find("b_equip")->setPosition(kEquipParked);
  // The details follow at once, so the weapon now equipped cannot be removed.
  w.sendMessage(w.find("itemsCharacteristics"), "SetSelected", selectedItem);
}

}  // namespace game
