/*
 * Runs the skin page: a grid of head pictures, a preview of the chosen skin, its health bonus and
 * the buy and use buttons. SelectSkin builds the cells and sends each its number, with which
 * skinOne names the cell and fills in name and price. A touch on a cell reads the number back from
 * that name and keeps it in selectedSkin, which the buttons act on later. Ownership and the worn
 * skin live in the store, so the grid is rebuilt after a purchase or a change.
 */
#include "game/menus/select_skin.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/errors.h"
#include "engine/core/parse.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/fight/skin_collector.h"
#include "game/menus/menu.h"
#include "game/profile/keys.h"
#include "game/widgets/button_tints.h"

namespace game {

namespace {

// The grid: five cells a row 1.5 apart. Rows past the fourth go on below
// instead of being parked out of reach; the page scrolls to them.
constexpr float kCellStep = 1.5f;
// A column starting beyond this x begins a new row: the fifth cell is at about 6, and a sixth
// would be at 7.5.
constexpr float kLastColumn = 7;
constexpr float kFirstOffset = 0.001f;

// The one child of the grid that a rebuild leaves in place.
constexpr std::string_view kKeptChild = "empty";
// A cell is named after its skin number behind this prefix: the weapon tiles
// of the same scene are named by bare item numbers, and a lookup of weapon
// "3" must not meet skin 3.
constexpr std::string_view kCellPrefix = "skin";

// The inverse of cellSkin: skin 12 becomes "skin12" and reads back as 12.
std::string cellName(int skin) {
  return std::string(kCellPrefix) + std::to_string(skin);
}
// The skin number of a cell; ParseFailure for a name that is not a cell's.
int cellSkin(const std::string& name) {
  // Position 0 alone is tried, so the prefix must open the name.
  if (name.rfind(kCellPrefix, 0) != 0)
    throw engine::ParseFailure("\"" + name + "\" is no skin cell");
  return engine::parseInt(std::string_view(name).substr(kCellPrefix.size()));
}

void setText(engine::World& w, std::string_view label, const std::string& text) {
  w.find(label)->require<engine::TextLabel>().text = text;
}

void setArt(engine::World& w, std::string_view part, const engine::ArtId& art) {
  w.find(part)->require<engine::SpriteRenderer>().art = art;
}

// Only a stored 1 counts as owned.
bool owned(const engine::Store& store, int skin) {
  return store.getInt(keys::skinKey(skin)) == 1;
}

}  // namespace

// The references and selectedSkin must be set before UpdateItemsView, which reads the collector
// and, through showBonus, parses selectedSkin. Both buttons stay hidden until a cell is touched.
void SelectSkin::start() {
  engine::World& w = world();
  skinCollector = w.find("_SkinCollector");
  pickSkin = w.find("pickSkin");
  b_useSkin = w.find("b_useSkin");
  b_buySkin = w.find("b_buySkin");
  t_hpSkinBonus = w.find("t_hpSkinBonus");
  const int worn = w.store().getInt(keys::kCurSkin);
  selectedSkin = std::to_string(worn);
  b_buySkin->setActive(false);
  b_useSkin->setActive(false);
  UpdateItemsView();
  SetSkinView(worn);
}

// Clears the old cells and lays out one per head picture, so the length of that list sets the
// number of skins shown.
void SelectSkin::UpdateItemsView() {
  engine::World& w = world();
  engine::Object& grid = object();
  for (const engine::ObjectRef& c : grid.children())
    if (engine::Object* child = c.get(); child && child->name() != kKeptChild) w.destroy(c);
  const auto& skins = skinCollector->require<SkinCollector>();
  float dx = kFirstOffset, dy = kFirstOffset;
  for (size_t i = 0; i < skins.head.size(); ++i) {
    engine::ObjectRef cell = w.instantiate(itemPrefab, grid.position() + engine::Vec3(dx, dy),
                                           itemPrefab->rotation(), grid.ref());
    cell->require<engine::SpriteRenderer>().art = skins.head[i];
    // The index is the skin number, and the receiving skinOne names the cell after it.
    w.sendMessage(cell, "SetParams", static_cast<int>(i));
    dx += kCellStep;
    // After five cells x is about 7.5 and the row wraps. Skin 7 thus lands in the second row,
    // third column, at x 3 and y about -1.5.
    if (dx > kLastColumn) {
      dx = 0;
      dy -= kCellStep;
    }
  }
  showBonus();
}

// Changes the preview only; nothing is stored. Both hands share one picture, as do both legs.
void SelectSkin::SetSkinView(int num) {
  engine::World& w = world();
  const auto& skins = skinCollector->require<SkinCollector>();
  setArt(w, "headSkin", engine::element(skins.head, num));
  setArt(w, "bodySkin", engine::element(skins.body, num));
  setArt(w, "hand1Skin", engine::element(skins.hand, num));
  setArt(w, "hand2Skin", engine::element(skins.hand, num));
  setArt(w, "leg1Skin", engine::element(skins.leg, num));
  setArt(w, "leg2Skin", engine::element(skins.leg, num));
}

void SelectSkin::showBonus() {
  const auto& skins = skinCollector->require<SkinCollector>();
  t_hpSkinBonus->require<engine::TextLabel>().text =
      "+" + std::to_string(engine::element(skins.hpBonus, engine::parseInt(selectedSkin)));
}

// The tag decides the handler, so an object tagged neither "Skin" nor "Button" is ignored.
void SelectSkin::update() {
  engine::Object* hit = engine::touchedObject(world());
  if (!hit) return;
  if (hit->compareTag("Skin")) touchCell(*hit);
  if (hit->compareTag("Button")) touchButton(*hit);
}

// Selects and previews the skin, then offers one button: use for an owned skin, buy for any other.
void SelectSkin::touchCell(engine::Object& cell) {
  engine::World& w = world();
  w.find("s_click")->require<engine::AudioSource>().play();
  pickSkin->setPosition(cell.position());
  const int num = cellSkin(cell.name());
  selectedSkin = std::to_string(num);
  SetSkinView(num);
  showBonus();
  if (owned(w.store(), num)) {
    b_buySkin->setActive(false);
    b_useSkin->setActive(true);
    return;
  }
  const auto& skins = skinCollector->require<SkinCollector>();
  // Kept in the member because touchButton charges this amount later.
  skinGold = engine::element(skins.skinPrice, num);
  b_buySkin->setActive(true);
  b_useSkin->setActive(false);
  setText(w, "t_priceSkin", std::to_string(skinGold));
  const bool affordable = w.store().getInt(keys::kGold) >= skinGold;
  b_buySkin->require<engine::SpriteRenderer>().color =
      affordable ? kEnabledButtonTint : kDisabledButtonTint;
  // update passes on only objects tagged "Button", so while gold is short a touch on the buy
  // button does nothing. A price equal to the gold is affordable.
  b_buySkin->setTag(affordable ? "Button" : "Untagged");
}

// Buying also puts the skin on, so both buttons are hidden afterwards. The rebuild comes after the
// store is written, since the cells read ownership and the worn skin from there.
void SelectSkin::touchButton(const engine::Object& button) {
  engine::World& w = world();
  engine::Store& store = w.store();
  if (button.name() == "b_buySkin") {
    w.find("Menu")->require<Menu>().SetGoldGem(-skinGold, 0);
    const int num = engine::parseInt(selectedSkin);
    store.setInt(keys::skinKey(num), 1);
    store.setInt(keys::kCurSkin, num);
    b_buySkin->setActive(false);
    b_useSkin->setActive(false);
    UpdateItemsView();
  }
  if (button.name() == "b_useSkin") {
    store.setInt(keys::kCurSkin, engine::parseInt(selectedSkin));
    b_useSkin->setActive(false);
    UpdateItemsView();
  }
}

// Owned cells lose their price label, and the worn one draws the "currentSkin" marker to itself.
// Other cells show their price.
void skinOne::SetParams(int num) {
  engine::World& w = world();
  engine::Object& cell = object();
  cell.setName(cellName(num));
  const auto& skins = w.find("_SkinCollector")->require<SkinCollector>();
  skinNames->require<engine::TextLabel>().text = engine::element(skins.skinName, num);
  engine::Store& store = w.store();
  if (owned(store, num)) {
    w.destroy(skinCost);
    if (store.getInt(keys::kCurSkin) == num) w.find("currentSkin")->setPosition(cell.position());
  } else {
    skinCost->require<engine::TextLabel>().text =
        std::to_string(engine::element(skins.skinPrice, num));
  }
}

// The looksUp list repeats the names given to find in this class, so a new lookup belongs here
// too.
void SelectSkin::describe(engine::TypeBuilder<SelectSkin>& b) {
  b.field("itemPrefab", &SelectSkin::itemPrefab)
      .field("skinCollector", &SelectSkin::skinCollector)
      .field("pickSkin", &SelectSkin::pickSkin)
      .field("b_useSkin", &SelectSkin::b_useSkin)
      .field("b_buySkin", &SelectSkin::b_buySkin)
      .field("t_hpSkinBonus", &SelectSkin::t_hpSkinBonus)
      .field("skinGold", &SelectSkin::skinGold)
      .field("selectedSkin", &SelectSkin::selectedSkin)
      .op("UpdateItemsView", &SelectSkin::UpdateItemsView)
      .op("SetSkinView", &SelectSkin::SetSkinView)
      .looksUp({"_SkinCollector", "pickSkin", "b_useSkin", "b_buySkin", "t_hpSkinBonus",
                "t_priceSkin", "headSkin", "bodySkin", "hand1Skin", "hand2Skin", "leg1Skin",
                "leg2Skin", "s_click", "Menu"});
}

void skinOne::describe(engine::TypeBuilder<skinOne>& b) {
  b.field("skinNames", &skinOne::skinNames)
      .field("skinCost", &skinOne::skinCost)
      .op("SetParams", &skinOne::SetParams)
      .looksUp({"_SkinCollector", "currentSkin"});
}

}  // namespace game
