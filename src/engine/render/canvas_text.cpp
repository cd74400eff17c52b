/*
 * Draws and measures a translated text. awake rejects a bad alignment, paint parses it again at
 * each call, and the preferred sizes measure the same translation that paint draws, so a layout
 * fits the words shown.
 */
#include "engine/render/canvas_text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/errors.h"
#include "engine/core/type_registry.h"
#include "engine/render/fonts.h"
#include "engine/render/painter.h"
#include "engine/render/translations.h"

namespace engine {

void CanvasText::awake() {
  TextAlign a;
  if (!parseTextAlign(alignment, a))
    throw ParseFailure("CanvasText alignment \"" + alignment +
                       "\": expected \"left\", \"center\" or \"right\"");
}

float CanvasText::preferredWidth() const {
  return textExtent(Translations::shared().translate(text), size, bold).x;
}

float CanvasText::preferredHeight() const {
  return textExtent(Translations::shared().translate(text), size, bold).y;
}

void CanvasText::paint(Painter& painter, const CanvasRect& rect, float scale) {
  TextAlign align = TextAlign::Center;
  parseTextAlign(alignment, align);
  Vec2 at = rect.center();
  if (align == TextAlign::Left) at.x = rect.x;
  if (align == TextAlign::Right) at.x = rect.x + rect.w;
  // Rounded to whole pixels, since fonts open per pixel size: size 32 at scale 0.7 is 22.4, so 22.
  // kSmallestTextPixels is the floor when the canvas shrinks.
  const int pixels = std::max(static_cast<int>(std::lround(size * scale)), kSmallestTextPixels);
  painter.text(Translations::shared().translate(text), {pixels, bold, align}, at, 0, color);
}

void CanvasText::describe(TypeBuilder<CanvasText>& b) {
  b.field("text", &CanvasText::text).field("color", &CanvasText::color);
  b.field("size", &CanvasText::size).field("alignment", &CanvasText::alignment);
  b.field("bold", &CanvasText::bold);
}

}  // namespace engine
