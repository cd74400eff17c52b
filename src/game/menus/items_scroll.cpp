/*
 * Each frame with the list in view, update turns the wheel, the arrows and the drag into one
 * signed number of rows. ScrollRows adds it to firstRow, clamps the result and, if the row
 * changed, has relayout place the tiles again. firstRow is the shared state: tile positions and
 * the row label are both worked out from it. A tile's place in the grid comes from its index among
 * the live children, so their order matters.
 */
#include "game/menus/items_scroll.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/text_label.h"
#include "game/menus/menu.h"
#include "game/menus/weapon_grid.h"

namespace game {

namespace {

// The page the camera shows spans about this far from its centre.
constexpr float kViewHalfWidth = 8.3f;
constexpr float kViewHalfHeight = 3.7f;
// A drag must start this close to the grid's columns to scroll it.
constexpr float kGridLeft = -1, kGridRight = 7.5f, kGridTop = 1, kGridBottom = -5.5f;
// Positions closer than this count as the same place, which absorbs float rounding.
constexpr float kNear = 0.01f;

// The live tiles under "itemsView", in list order.
std::vector<engine::Object*> tiles(const engine::Object& view) {
  // A tile being destroyed can still be listed as a child; counting it would leave a hole in the
  // grid and could add a row.
  std::vector<engine::Object*> out;
  for (const engine::ObjectRef& c : view.children())
    if (engine::Object* child = c.get();
        child && !child->destroying() && child->name() != kKeptTile)
      out.push_back(child);
  return out;
}

}  // namespace

bool itemsScroll::inView() const {
  const engine::Vec3 at = object().position();
  return std::fabs(at.x) < kViewHalfWidth && std::fabs(at.y) < kViewHalfHeight;
}

int itemsScroll::dragSteps() {
  auto* input = world().module<engine::Input>();
  if (!input) return 0;
  // The sign is turned round: a wheel value of 1 gives -1, one row back towards the top.
  int steps = -static_cast<int>(std::lround(input->wheel()));
  if (input->touchBegan()) {
    const engine::Vec2 at = input->screenToWorld(input->touchBeganPosition());
    const engine::Vec3 origin = object().position();
    // Measured from the list's own position, so the drag area goes along when the page moves.
    const float x = at.x - origin.x, y = at.y - origin.y;
    dragging_ = x > kGridLeft && x < kGridRight && y < kGridTop && y > kGridBottom;
    dragAnchor_ = at.y;
    if (engine::Object* hit = input->hitTest(input->touchBeganPosition()).get()) {
      if (hit->name() == "bb_itemsUp") steps -= 1;
      if (hit->name() == "bb_itemsDown") steps += 1;
    }
  }
  if (!input->touchHeld()) dragging_ = false;
  if (dragging_) {
    // Dragging up pulls later rows into view, as on a phone.
    const float y = input->screenToWorld(input->touchPosition()).y;
    // The anchor advances by whole rows and the remainder carries over: with 1.5 units a row, a
    // drag of 4 units gives two rows and leaves 1 unit towards the next. It also advances at the
    // end of the list, so turning back takes effect after one row's distance.
    while (y - dragAnchor_ >= kTileStep) {
      ++steps;
      dragAnchor_ += kTileStep;
    }
    while (dragAnchor_ - y >= kTileStep) {
      --steps;
      dragAnchor_ -= kTileStep;
    }
  }
  return steps;
}

void itemsScroll::update() {
  if (!inView()) {
    // Forgotten here so that a finger still down when the page returns does not go on with the old
    // drag.
    dragging_ = false;
    return;
  }
  if (const int steps = dragSteps()) ScrollRows(steps);
}

void itemsScroll::ScrollRows(int rows) {
  const int count = static_cast<int>(tiles(object()).size());
  const int next = clampFirstRow(firstRow + rows, count);
  // At either end the clamp gives back the same row, and the tiles need no new layout.
  if (next == firstRow) return;
  firstRow = next;
  relayout();
}

int itemsScroll::firstRowFor(int tiles) {
  // This stores the row but moves no tile.
  firstRow = clampFirstRow(firstRow, tiles);
  return firstRow;
}

void itemsScroll::showRows(int count) {
  engine::ObjectRef label = world().tryFind("t_itemsRows");
  if (!label) return;
  const int rows = gridRows(count);
  const int last = std::min(rows, firstRow + kGridRowsShown);
  // The text counts from 1, so firstRow 2 reads "rows 3-"; a list that fits entirely shows no
  // text.
  label->require<engine::TextLabel>().text =
      rows <= kGridRowsShown ? std::string()
                             : "rows " + std::to_string(firstRow + 1) + "-" + std::to_string(last) +
                                   " of " + std::to_string(rows);
}

void itemsScroll::relayout() {
  engine::World& w = world();
  engine::Object& view = object();
  engine::Object* frame = w.tryFind("pickItem").get();
  const Menu* menu = w.find("Menu")->get<Menu>();
  const std::vector<engine::Object*> list = tiles(view);
  for (size_t i = 0; i < list.size(); ++i) {
    engine::Object& tile = *list[i];
    // The frame follows the selected tile, unless a removal took it away.
    const bool framed = frame && menu && tile.name() == menu->selectedItem &&
                        (frame->position() - tile.position()).length() < kNear;
    tile.setPosition(view.position() + gridOffset(static_cast<int>(i), firstRow));
    if (framed) frame->setPosition(tile.position());
  }
  showRows(static_cast<int>(list.size()));
}

void itemsScroll::describe(engine::TypeBuilder<itemsScroll>& b) {
  b.field("firstRow", &itemsScroll::firstRow)
      .op("ScrollRows", &itemsScroll::ScrollRows)
      .looksUp({"Menu", "pickItem", "t_itemsRows"});
}

}  // namespace game
