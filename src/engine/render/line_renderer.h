#pragma once
// A thick, round-capped polyline: tethers, trails, aiming lines. Points are
// in world units (or in the object's local units when worldSpace is off),
// stored flat as x0, y0, x1, y1, ... so data files list them as numbers.
// When `follow` names objects, the line runs through where they are drawn
// instead (a tether between two interpolated bodies stays attached).
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "engine/render/drawable.h"

namespace engine {

class LineRenderer : public Drawable {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(TypeBuilder<LineRenderer>& b);

  std::vector<float> points;
  float width = 0.1f;
  Color color;
  int order = 0;
  bool worldSpace = true;
  std::vector<ObjectRef> follow;

  int pointCount() const { return static_cast<int>(points.size() / 2); }
  // Grows or shrinks the list; new points are at the origin.
  void setPointCount(int count);
  // z is dropped (it only orders whole drawables). Grows the list to reach i.
  void setPoint(int i, Vec3 p);
  // Throws MissingReference outside the list.
  Vec3 point(int i) const;

  int drawOrder() const override { return order; }
  void draw(Painter& painter, const View& view) override;

 private:
  std::vector<Vec2> scratch_;
};

}  // namespace engine
