/*
 * Translates a label's text, then measures it in world units or draws it at its object's position
 * in screen pixels. awake() rejects a bad alignment, while align() falls back to centre.
 */
#include "engine/render/text_label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/errors.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/render/draw_pose.h"
#include "engine/render/fonts.h"
#include "engine/render/painter.h"
#include "engine/render/translations.h"

namespace engine {

void TextLabel::awake() {
  TextAlign a;
  if (!parseTextAlign(alignment, a))
    throw ParseFailure("TextLabel alignment \"" + alignment +
                       "\": expected \"left\", \"center\" or \"right\"");
}

TextAlign TextLabel::align() const {
  TextAlign a = TextAlign::Center;
  parseTextAlign(alignment, a);
  return a;
}

float TextLabel::preferredWidth() const {
  return textExtent(Translations::shared().translate(text), size, bold).x;
}

float TextLabel::preferredHeight() const {
  return textExtent(Translations::shared().translate(text), size, bold).y;
}

void TextLabel::draw(Painter& painter, const View& view) {
  if (text.empty()) return;
  const std::string shown = Translations::shared().translate(text);
  Vec2 scale = object().lossyScale();
  // A flipped object has a negative y scale, hence fabs: size 0.5 at scale 1 and 60 pixels per
  // unit gives 30.
  int pixels = static_cast<int>(std::lround(size * std::fabs(scale.y) * view.pixelsPerUnit));
  if (pixels < 2) return;
  // Comes after the check above, so text under 2 pixels vanishes while 2 to 11 is raised to 12.
  pixels = std::max(pixels, kSmallestTextPixels);
  Vec2 at = view.worldToScreen.apply(drawPosition(object(), view.alpha));
  // A rough reach that needs no measuring: 10 bytes at 30 pixels allow 300.
  float reach = static_cast<float>(pixels) * static_cast<float>(shown.size());
  if (!painter.onScreen(at, reach)) return;
  painter.text(shown, {pixels, bold, align()}, at, drawRotation(object(), view.alpha), color);
}

void TextLabel::describe(TypeBuilder<TextLabel>& b) {
  b.field("text", &TextLabel::text).field("color", &TextLabel::color);
  b.field("size", &TextLabel::size).field("alignment", &TextLabel::alignment);
  b.field("bold", &TextLabel::bold).field("order", &TextLabel::order);
}

}  // namespace engine
