/*
 * Draws one art, tinted, stretched over the part's rectangle.
 */
#include "engine/render/canvas_image.h"

#include "engine/core/type_registry.h"
#include "engine/render/painter.h"

namespace engine {

Affine artToRect(const CanvasRect& r) {
  Vec2 c = r.center();
  // The negative height turns the art's y up into the screen's y down: art point (-0.5, 0.5) lands
  // on the top-left corner.
  return {r.w, 0, 0, -r.h, c.x, c.y};
}

void CanvasImage::paint(Painter& painter, const CanvasRect& rect, float) {
  painter.art(art.id, artToRect(rect), color);
}

void CanvasImage::describe(TypeBuilder<CanvasImage>& b) {
  b.field("art", &CanvasImage::art).field("color", &CanvasImage::color);
  b.field("blocksTouches", &CanvasImage::blocksTouches);
}

}  // namespace engine
