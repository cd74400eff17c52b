/*
 * Paints art through a map that stretches its unit square over the rectangle and flips y.
 */
#include "engine/render/canvas_image.h"

#include "engine/render/painter.h"

namespace engine {

Affine artToRect(const CanvasRect& r) {
  Vec2 c = r.center();
  return {r.w, 0, 0, -r.h, c.x, c.y};
}

void CanvasImage::paint(Painter& painter, const CanvasRect& rect, float) {
  painter.art(art.id, artToRect(rect), color);
}

}  // namespace engine
