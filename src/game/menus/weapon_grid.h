#pragma once
// Where the weapon list puts its tiles: five a row 1.5 apart, four rows in
// view. The list scrolls by whole rows; rows above or below the four shown
// are parked far below the page, where no touch reaches them.
#include <string_view>

#include "engine/core/math.h"

namespace game {

// The child of "itemsView" that is no tile: rebuilding and scrolling leave it be.
inline constexpr std::string_view kKeptTile = "empty";

inline constexpr int kGridColumns = 5;
inline constexpr int kGridRowsShown = 4;
inline constexpr float kTileStep = 1.5f;

// Rows needed for this many tiles.
int gridRows(int tiles);
// The first row shown, kept inside the list: 0 when it all fits.
int clampFirstRow(int firstRow, int tiles);
// Offset from "itemsView" of the tile at this place in the list. With the
// list at its top the first row sits at (0.001 + 1.5 column, 0.001) and later
// rows at (1.5 column, 0.001 - 1.5 row).
engine::Vec3 gridOffset(int index, int firstRow);

}  // namespace game
