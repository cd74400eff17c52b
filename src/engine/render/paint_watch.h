#pragma once
// What a frame put on screen, as a layout check reads it: every text with
// the pixels it covers and its type size, and every opaque convex shape's
// bounds (a panel's backdrop hides what was drawn under it). Filled by the
// painter while watched; indices give the drawing order across both lists.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct PixelBox {
  float left = 0, top = 0, right = 0, bottom = 0;  // screen pixels, y down
  bool overlaps(const PixelBox& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
  bool inside(const PixelBox& o) const {
    return left >= o.left && right <= o.right && top >= o.top && bottom <= o.bottom;
  }
};

struct WatchedText {
  std::string text;             // as drawn (translated)
  PixelBox box;                 // the whole line: ascent to descent, unturned
  int pixels = 0;               // the type size
  bool turned = false;          // drawn at an angle: box is only the upright line's
  const void* group = nullptr;  // the drawable or canvas part that drew it
  int index = 0;
};

struct WatchedCover {
  PixelBox box;
  const void* group = nullptr;
  int index = 0;
};

// A translucent shape over the whole frame at least this opaque (of 255)
// sets what lies under it back: a window's shade.
inline constexpr int kShadeAlpha = 150;

struct PaintWatch {
  std::vector<WatchedText> texts;
  std::vector<WatchedCover> covers;    // opaque convex shapes
  std::vector<WatchedCover> pictures;  // every art drawn, by its whole bounds
  std::vector<WatchedCover> shades;    // translucent shapes over the whole frame
  int drawn = 0;                       // the next index
};

}  // namespace engine
