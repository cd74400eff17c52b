/*
 * Edits the flat coordinate list and, on each draw, gathers the line's points into scratch_ for
 * the painter, with the matrix that takes them to the screen.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/parse.h"
#include "engine/core/type_registry.h"
#include "engine/render/draw_pose.h"
#include "engine/render/painter.h"

namespace engine {

void LineRenderer::setPointCount(int count) {
  // Clamped before the cast, since a negative count would become a huge size_t.
  points.resize(static_cast<size_t>(std::max(count, 0)) * 2, 0.0f);
}

void LineRenderer::setPoint(int i, Vec3 p) {
  if (i < 0) throwIndex(i, static_cast<size_t>(pointCount()));
  // Setting point 3 of an empty list makes eight floats, leaving points 0 to 2 at the origin.
  if (i >= pointCount()) setPointCount(i + 1);
  points[static_cast<size_t>(i) * 2] = p.x;
  points[static_cast<size_t>(i) * 2 + 1] = p.y;
}

Vec3 LineRenderer::point(int i) const {
  if (i < 0 || i >= pointCount()) throwIndex(i, static_cast<size_t>(pointCount()));
  return {points[static_cast<size_t>(i) * 2], points[static_cast<size_t>(i) * 2 + 1], 0};
}

void LineRenderer::draw(Painter& painter, const View& view) {
  scratch_.clear();
  if (!follow.empty()) {
    // A reference that yields no object is skipped, joining its neighbours directly; if none
    // yields one, nothing is drawn, and points is not used instead.
    for (const ObjectRef& r : follow)
      if (Object* o = r.get()) scratch_.push_back(drawPosition(*o, view.alpha));
    painter.line(scratch_, width, view.worldToScreen, color);
    return;
  }
  for (int i = 0; i < pointCount(); ++i)
    scratch_.push_back(
        {points[static_cast<size_t>(i) * 2], points[static_cast<size_t>(i) * 2 + 1]});
  // Local to world, then to screen, so the object's scale also changes the line's thickness.
  Affine m =
      worldSpace ? view.worldToScreen : view.worldToScreen * drawTransform(object(), view.alpha);
  painter.line(scratch_, width, m, color);
}

void LineRenderer::describe(TypeBuilder<LineRenderer>& b) {
  b.field("points", &LineRenderer::points).field("width", &LineRenderer::width);
  b.field("color", &LineRenderer::color).field("order", &LineRenderer::order);
  b.field("worldSpace", &LineRenderer::worldSpace).field("follow", &LineRenderer::follow);
}

}  // namespace engine
