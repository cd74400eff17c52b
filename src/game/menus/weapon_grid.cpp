/*
 * Turns places in the weapon list into tile offsets for a given first row.
 */
#include "game/menus/weapon_grid.h"

#include <algorithm>

namespace game {

namespace {
constexpr float kFirstOffset = 0.001f;
constexpr float kParkedRow = -999;
}  // namespace

int gridRows(int tiles) {
  return (std::max(tiles, 0) + kGridColumns - 1) / kGridColumns;
}

int clampFirstRow(int firstRow, int tiles) {
  // Twelve tiles need 3 rows, giving max(0, 3 - 4) = 0; a negative upper bound would be invalid
  // for std::clamp.
  return std::clamp(firstRow, 0, std::max(0, gridRows(tiles) - kGridRowsShown));
}

engine::Vec3 gridOffset(int index, int firstRow) {
  const int column = index % kGridColumns;
  const int slot = index / kGridColumns - firstRow;
  float x = kTileStep * static_cast<float>(column);
  if (slot == 0) x += kFirstOffset;
  if (slot < 0 || slot >= kGridRowsShown) return {x, kParkedRow, 0};
  return {x, kFirstOffset - kTileStep * static_cast<float>(slot), 0};
}

}  // namespace game
