/*
 * Edits, sends and draws one line of text. Edits work on whole characters, and a selection covers
 * the whole text, so the next edit clears it instead of adding to it. Drawing is laid out in the
 * object's local space, centred on its origin, and issued as box, selection, text and caret.
 */
#include "engine/input/text_field.h"

#include <cmath>

#include "engine/core/utf8.h"
#include "engine/core/world.h"
#include "engine/render/draw_pose.h"
#include "engine/render/fonts.h"
#include "engine/render/painter.h"

namespace engine {

namespace {
constexpr float kBoxHeight = 1.6f;  // of the type's height
constexpr float kPadding = 0.4f;    // of the type's height, left of the text
constexpr float kCaretWidth = 0.08f;
constexpr double kBlinkSeconds = 0.5;                  // real time on, then off
constexpr Color kSelection{0.25f, 0.45f, 0.9f, 0.6f};  // behind a selected text
}  // namespace

void TextField::describe(TypeBuilder<TextField>& b) {
  b.field("text", &TextField::text_).field("maxLength", &TextField::maxLength);
  b.field("target", &TextField::target).field("operation", &TextField::operation);
  b.field("size", &TextField::size).field("width", &TextField::width);
  b.field("color", &TextField::color).field("box", &TextField::box);
  b.field("boxColor", &TextField::boxColor).field("order", &TextField::order);
}

void TextField::type(std::string_view utf8) {
  // Without this, empty input would wipe a selected text.
  if (utf8.empty()) return;
  if (selected_.value) text_.clear();
  selected_.value = false;
  // Counted in characters, not bytes. With maxLength 20 and 18 characters present, typing five
  // adds two and drops the rest; a longer text given to setText stays but takes no more.
  size_t length = utf8Length(text_);
  for (size_t i = 0; i < utf8.size();) {
    char32_t codePoint = 0;
    const size_t bytes = validCharacterLength(utf8.substr(i), codePoint);
    // Skipping a single byte lets the loop pick up again at the next well-formed character.
    if (bytes == 0) {  // not UTF-8: the byte is dropped
      ++i;
      continue;
    }
    if (!isControlCharacter(codePoint)) {
      if (maxLength > 0 && length >= static_cast<size_t>(maxLength)) return;
      ++length;
      text_.append(utf8.substr(i, bytes));
    }
    i += bytes;
  }
}

void TextField::backspace() {
  if (selected_.value)
    text_.clear();
  else
    popCharacter(text_);
  selected_.value = false;
}

void TextField::commit() {
  if (operation.empty()) return;
  world().guardedCall("TextField", [&] { world().sendMessage(target, operation, text_); });
}

void TextField::draw(Painter& painter, const View& view) {
  const Affine toScreen = view.worldToScreen * drawTransform(object(), view.alpha);
  painter.art(box.id, toScreen * Affine::scaling({width, size * kBoxHeight}), boxColor);
  // For width 5 and size 0.5 the text starts at -2.5 + 0.2 = -2.3.
  const float left = -width / 2 + size * kPadding;
  // A mirrored object has a negative scale, but the type height must stay positive. Size 0.5 at
  // scale 1 and 100 pixels per unit gives 50 pixels; below 2 the text is not drawn.
  const float scaleY = std::fabs(object().lossyScale().y);
  const int pixels = static_cast<int>(std::lround(size * scaleY * view.pixelsPerUnit));
  // The square is placed by its centre, hence half the text's extent: text 2 units wide from -2.3
  // is centred at -1.3.
  if (selected() && !text_.empty())
    painter.art("square",
                toScreen * Affine::translation({left + textExtent(text_, size, false).x / 2, 0}) *
                    Affine::scaling({textExtent(text_, size, false).x, size * 1.2f}),
                kSelection);
  if (!text_.empty() && pixels >= 2)
    painter.text(text_, {pixels, false, TextAlign::Left}, toScreen.apply({left, 0}),
                 drawRotation(object(), view.alpha), color);
  // One blink lasts a second: at realTime 3.7 the remainder is 0.7, so the caret is hidden.
  if (!focused() || std::fmod(world().time().realTime, 2 * kBlinkSeconds) >= kBlinkSeconds) return;
  const float x = left + textExtent(text_, size, false).x + size * kCaretWidth;
  painter.line({{x, -size / 2}, {x, size / 2}}, size * kCaretWidth, toScreen, color);
}

}  // namespace engine
