#pragma once
// A one-line text entry in world space, drawn like a left-aligned TextLabel
// inside a box, with a blinking caret while it has the focus. It needs a
// Collider2D on its object: a touch that the point hit test finds on it
// focuses it (and starts the system's text input) with the whole text
// selected, so the first character typed replaces it and Backspace clears it;
// after that typed text is appended up to maxLength characters (well-formed
// UTF-8 only, control characters left out), Backspace takes off one
// character, and Enter or a
// touch anywhere else commits: `operation` is called by name on `target`
// with the text. Input routes all of this (TextFocus); the field keeps the text.
#include <string>
#include <string_view>

#include "engine/core/object_ref.h"
#include "engine/core/reset_on_copy.h"
#include "engine/core/type_registry.h"
#include "engine/render/drawable.h"

namespace engine {

class TextField : public Drawable {
 public:
  int maxLength = 20;  // characters (not bytes); 0: no limit
  ObjectRef target;
  std::string operation;
  float size = 0.5f;  // type height in world units, times the object's y scale
  float width = 5;    // the box, world units; its height follows size
  Color color;        // of the text and the caret
  ArtId box{"ui/panel"};
  Color boxColor;
  int order = 0;

  const std::string& text() const { return text_; }
  // Shows text as it is (the limit is for typing).
  void setText(std::string text) { text_ = std::move(text); }
  bool focused() const { return focused_.value; }
  // The whole text is selected: what is typed next replaces it.
  bool selected() const { return selected_.value; }

  // Appends as many of the characters as the limit leaves room for; bytes
  // that are not UTF-8 and control characters are dropped.
  void type(std::string_view utf8);
  void backspace();
  // Sends operation(text) to target; nothing without an operation. A missing
  // target fails only this call.
  void commit();

  int drawOrder() const override { return order; }
  void draw(Painter& painter, const View& view) override;

  static void describe(TypeBuilder<TextField>& b);

 private:
  friend class TextFocus;
  std::string text_;
  ResetOnCopy<bool> focused_;  // a copy starts without the focus
  ResetOnCopy<bool> selected_;
};

}  // namespace engine
