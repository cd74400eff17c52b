#pragma once
// World-space text in the DejaVu face. size is the height of the type in
// world units (times the object's y scale); the label's anchor (left end,
// centre or right end by alignment, at half height) is its object's position.
// text is the source text; it is drawn and measured in the run's language
// (Translations).
#include <string>

#include "engine/render/drawable.h"
#include "engine/render/text_cache.h"

namespace engine {

class TextLabel : public Drawable {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(TypeBuilder<TextLabel>& b);

  std::string text;
  Color color;
  float size = 0.5f;
  std::string alignment = "center";  // "left", "center" or "right"
  bool bold = false;
  int order = 0;

  // An alignment other than left, center or right fails the step here (and
  // draws centred).
  void awake() override;

  // The text's extent in world units at this size, from the font's metrics.
  float preferredWidth() const;
  float preferredHeight() const;

  int drawOrder() const override { return order; }
  void draw(Painter& painter, const View& view) override;

 private:
  TextAlign align() const;
};

}  // namespace engine
