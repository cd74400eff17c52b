#pragma once
// Text in its canvas rectangle: aligned left, centred or right, and centred
// vertically. size is the type's height in reference pixels.
#include <string>

#include "engine/render/canvas.h"
#include "engine/render/text_cache.h"

namespace engine {

class CanvasText : public CanvasPart {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(TypeBuilder<CanvasText>& b);

  std::string text;
  Color color;
  float size = 32;
  std::string alignment = "center";  // "left", "center" or "right"
  bool bold = false;

  // An alignment other than left, center or right fails the step here.
  void awake() override;
  // The text's extent in reference pixels at this size (0 high when empty).
  float preferredWidth() const;
  float preferredHeight() const;
  void paint(Painter& painter, const CanvasRect& rect, float scale) override;
};

}  // namespace engine
