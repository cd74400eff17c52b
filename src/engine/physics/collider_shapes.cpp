/*
 * Checks a collider's fields and turns them into circles and polygons in the body's frame.
 * buildShapes() picks the case by shape name, and a Builder carries the object's scale and appends
 * to the ShapeSet. Points go from the object's space through world space to the body, while radii
 * are scaled by hand, as a transform only moves points. Pieces Box2D could not use are dropped,
 * and it is an error when none is left.
 */
#include "engine/physics/collider_shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/box2d_units.h"
#include "engine/physics/capsule_shape.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_units.h"

namespace engine {

namespace {

using physics::kMinExtent;
using physics::toB2;

// Half the sum of the cross products of neighbouring corners, in either winding. The unit square
// sums to 0 + 1 + 1 + 0 = 2, so its area is 1.
float area(const std::vector<b2Vec2>& p) {
  float twice = 0;
  for (size_t i = 0; i < p.size(); ++i) twice += b2Cross(p[i], p[(i + 1) % p.size()]);
  return std::abs(twice) * 0.5f;
}

// Box2D's own test for points it would weld into one.
size_t distinctPoints(const std::vector<b2Vec2>& p) {
  // Half the linear slop, squared, because it is compared with squared distances.
  constexpr float weld = 0.25f * b2_linearSlop * b2_linearSlop;
  size_t n = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    bool unique = true;
    for (size_t j = 0; j < i && unique; ++j) unique = b2DistanceSquared(p[i], p[j]) >= weld;
    n += unique;
  }
  return n;
}

// Convex here means that the corners do not turn both left and right. Corners on a straight line
// or on repeated points turn by about 0 and have no say.
bool convex(const std::vector<b2Vec2>& p) {
  int sign = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const b2Vec2& a = p[i];
    const b2Vec2& b = p[(i + 1) % p.size()];
    const b2Vec2& c = p[(i + 2) % p.size()];
    const float turn = b2Cross(b - a, c - b);
    if (std::abs(turn) < 1e-9f) continue;
    const int s = turn > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return true;
}

class Builder {
 public:
  Builder(const Collider2D& c, const BodyFrame& frame, ShapeSet& out)
      : object_(c.object()), frame_(frame), out_(out) {
    // A mirrored object has a negative scale; radii need its size only, and toBody() still mirrors
    // the points.
    const Vec2 s = c.object().lossyScale();
    scale_ = {std::abs(s.x), std::abs(s.y)};
  }

  Vec2 scale() const { return scale_; }

  void circle(Vec2 center, float worldRadius) {
    b2CircleShape shape;
    shape.m_p = toBody(center);
    shape.m_radius = std::max(worldRadius, kMinExtent);
    out_.circles.push_back(shape);
  }

  void box(Vec2 center, Vec2 half) {
    // This minimum is in the object's units, before scaling, so a scale near 0 can still flatten
    // the box; polygon() then adds nothing and buildShapes() reports it.
    half = {std::max(half.x, kMinExtent), std::max(half.y, kMinExtent)};
    polygon({toBody(center + Vec2{-half.x, -half.y}), toBody(center + Vec2{half.x, -half.y}),
             toBody(center + Vec2{half.x, half.y}), toBody(center + Vec2{-half.x, half.y})});
  }

  void capsule(Vec2 endA, Vec2 endB, float worldRadius) {
    out_.polygons.push_back(physics::makeCapsule(toBody(endA), toBody(endB), worldRadius));
  }

  // Points already in the body's frame; false when Box2D could not use them.
  bool polygon(const std::vector<b2Vec2>& p) {
    // Checked before Set(), which asserts on too few or too many points and on flat polygons.
    if (p.size() < 3 || p.size() > b2_maxPolygonVertices || distinctPoints(p) < 3 ||
        area(p) < physics::kMinPolygonArea)
      return false;
    b2PolygonShape shape;
    shape.Set(p.data(), static_cast<int32>(p.size()));
    out_.polygons.push_back(shape);
    return true;
  }

  b2Vec2 toBody(Vec2 local) const { return toB2(frame_.toLocal(object_.transformPoint(local))); }

 private:
  const Object& object_;
  const BodyFrame& frame_;
  ShapeSet& out_;
  Vec2 scale_;
};

bool capsule(const Collider2D& c, Builder& b, std::string& error) {
  const bool vertical = c.direction == "vertical";
  if (!vertical && c.direction != "horizontal") {
    error = "capsule direction \"" + c.direction + "\" is not vertical or horizontal";
    return false;
  }
  const Vec2 size{std::abs(c.size.x), std::abs(c.size.y)};
  const float r = (vertical ? size.x : size.y) * 0.5f;
  // The size includes the round ends, so they come off the length: a vertical 1 by 2 capsule has r
  // = 0.5 and half = 1 - 0.5 = 0.5, with end centres 0.5 above and below the offset. A size no
  // longer than it is wide gives 0.
  const float half = std::max((vertical ? size.y : size.x) * 0.5f - r, 0.0f);
  const Vec2 axis = vertical ? Vec2{0, half} : Vec2{half, 0};
  const float worldR = r * (vertical ? b.scale().x : b.scale().y);
  // Compared in world units; a core this short would be a degenerate box, so one circle stands in
  // for it.
  if (half * (vertical ? b.scale().y : b.scale().x) < kMinExtent) {
    b.circle(c.offset, worldR);
    return true;
  }
  b.capsule(c.offset - axis, c.offset + axis, worldR);
  return true;
}

bool polygon(const Collider2D& c, Builder& b, std::string& error) {
  if (c.points.size() % 2 != 0 || c.points.size() < 6) {
    error = "polygon points need x, y pairs for at least 3 points, got " +
            std::to_string(c.points.size()) + " numbers";
    return false;
  }
  std::vector<b2Vec2> p;
  for (size_t i = 0; i < c.points.size(); i += 2)
    p.push_back(b.toBody(c.offset + Vec2{c.points[i], c.points[i + 1]}));
  // Set() takes the convex hull and would fill in a dent, so only a convex outline goes in whole.
  if (p.size() <= b2_maxPolygonVertices && convex(p) && b.polygon(p)) return true;
  bool any = false;
  // Five points give the triangles 0 1 2, 0 2 3 and 0 3 4. Slivers are skipped, and one usable
  // triangle is enough to succeed.
  for (size_t i = 1; i + 1 < p.size(); ++i) any |= b.polygon({p[0], p[i], p[i + 1]});
  if (!any) error = "polygon has no area";
  return any;
}

}  // namespace

bool buildShapes(const Collider2D& c, const BodyFrame& frame, ShapeSet& out, std::string& error) {
  Builder b(c, frame, out);
  if (c.shape == "box") {
    b.box(c.offset, {std::abs(c.size.x) * 0.5f, std::abs(c.size.y) * 0.5f});
    if (out.empty()) error = "box has no area";
    return !out.empty();
  }
  if (c.shape == "circle") {
    // Box2D has no ellipse, so the larger scale wins: radius 0.5 at scale 2 by 1 becomes 1.
    b.circle(c.offset, std::abs(c.radius) * std::max(b.scale().x, b.scale().y));
    return true;
  }
  if (c.shape == "capsule") return capsule(c, b, error);
  if (c.shape == "polygon") return polygon(c, b, error);
  error = "shape \"" + c.shape + "\" is not box, circle, capsule or polygon";
  return false;
}

}  // namespace engine
