/*
 * Copies the positions of two objects into a line's end points on every update, so the line
 * follows them as they move.
 */
#include "game/fight/line_render_pivots.h"

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/render/line_renderer.h"

namespace game {

void lineRenderPivots::update() {
  // The LineRenderer must sit on this same object; a and b must both refer to live objects.
  auto& line = object().require<engine::LineRenderer>();
  line.setPoint(0, a->position());
  line.setPoint(1, b->position());
}

void lineRenderPivots::describe(engine::TypeBuilder<lineRenderPivots>& b) {
  b.field("a", &lineRenderPivots::a).field("b", &lineRenderPivots::b);
}

}  // namespace game
