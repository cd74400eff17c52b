#pragma once
// Art filling its canvas rectangle: the art's unit square (-0.5..0.5 on
// both axes) maps onto the rectangle, so "square" fills it and "circle"
// touches its edges.
#include "engine/core/type_registry.h"
#include "engine/render/affine.h"
#include "engine/render/canvas.h"

namespace engine {

class CanvasImage : public CanvasPart {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(TypeBuilder<CanvasImage>& b);

  ArtId art;
  Color color;
  bool blocksTouches = false;  // a panel that keeps taps from the world below

  void paint(Painter& painter, const CanvasRect& rect, float scale) override;
  bool catchesTouches() const override { return blocksTouches; }
};

// The map from art units to the screen for a rectangle.
Affine artToRect(const CanvasRect& rect);

}  // namespace engine
