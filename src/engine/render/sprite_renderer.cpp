/*
 * Places a sprite's art on screen by joining the view's transform with its object's, and registers
 * its fields by name.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/render/draw_pose.h"
#include "engine/render/painter.h"

namespace engine {

void SpriteRenderer::draw(Painter& painter, const View& view) {
  Affine m = view.worldToScreen * drawTransform(object(), view.alpha);
  // Multiplied on the right, so the mirror acts in the object's own space, before placement.
  if (flipX) m = m * Affine::scaling({-1, 1});
  painter.art(art.id, m, color);
}

void SpriteRenderer::describe(TypeBuilder<SpriteRenderer>& b) {
  b.field("art", &SpriteRenderer::art).field("color", &SpriteRenderer::color);
  b.field("order", &SpriteRenderer::order).field("flipX", &SpriteRenderer::flipX);
}

}  // namespace engine
