#pragma once
// Scrolls the weapon list on "itemsView" by whole rows, so that every owned
// weapon can be reached however many there are: a drag across the list
// (mouse or finger, one row per 1.5 units), the mouse wheel (one row a
// notch) or the arrow buttons "bb_itemsUp" and "bb_itemsDown". Only while
// the list is in view. Whatever sat on a tile (the selection frame) moves
// with it; "t_itemsRows" says which rows show.
#include "engine/core/component.h"

namespace game {

class itemsScroll : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<itemsScroll>& b);

  int firstRow = 0;  // the list row shown at the top

  void update() override;
  // Moves the list by rows (positive: further down the list).
  void ScrollRows(int rows);
  // The first row for a list of this many tiles; keeps firstRow inside it.
  int firstRowFor(int tiles);
  void showRows(int tiles);

 private:
  bool inView() const;
  int dragSteps();
  void relayout();

  bool dragging_ = false;
  float dragAnchor_ = 0;  // world y where the drag counted its last row
};

}  // namespace game
