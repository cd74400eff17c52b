#include "engine/physics/capsule_shape.h"

#include <algorithm>

#include "engine/physics/physics_units.h"

namespace engine::physics {

namespace {

// Half the core's thickness: enough for Box2D to keep the box's four points.
constexpr float kCoreHalf = kMinExtent;
// The round part never thinner than this, so a capsule is always told apart
// from a box (whose radius is Box2D's skin): capsules under 5 cm come out 5 cm.
constexpr float kMinRound = 1.5f * b2_polygonRadius;

}  // namespace

b2PolygonShape makeCapsule(b2Vec2 a, b2Vec2 b, float radius) {
  b2Vec2 along = b - a;
  along.Normalize();
  const b2Vec2 across{-along.y, along.x};
  // The core reaches kCoreHalf past each end centre, so the round outline
  // meets the ends and sides where the capsule's fields put them.
  const b2Vec2 l = kCoreHalf * along;
  const b2Vec2 w = kCoreHalf * across;
  const b2Vec2 corners[4] = {a - l - w, b + l - w, b + l + w, a - l + w};
  b2PolygonShape shape;
  shape.Set(corners, 4);
  shape.m_radius = std::max(radius - kCoreHalf, kMinRound);
  return shape;
}

bool isCapsule(const b2Shape& shape) {
  return shape.GetType() == b2Shape::e_polygon && shape.m_radius > b2_polygonRadius;
}

CapsuleParts capsuleParts(const b2PolygonShape& capsule) {
  const b2Vec2* v = capsule.m_vertices;
  // The core's two short sides hold the ends.
  const int first = b2DistanceSquared(v[0], v[1]) < b2DistanceSquared(v[1], v[2]) ? 0 : 1;
  const b2Vec2 endA = 0.5f * (v[first] + v[first + 1]);
  const b2Vec2 endB = 0.5f * (v[first + 2] + v[(first + 3) % 4]);
  const float coreHalf = 0.5f * b2Distance(v[first], v[first + 1]);
  b2Vec2 along = endB - endA;
  const float length = along.Normalize();
  const float radius = capsule.m_radius + coreHalf;

  CapsuleParts parts;
  parts.ends[0].m_p = endA + coreHalf * along;
  parts.ends[1].m_p = endB - coreHalf * along;
  for (b2CircleShape& end : parts.ends) end.m_radius = radius;
  const float halfLength = std::max(0.5f * length - coreHalf, kMinExtent);
  parts.middle.SetAsBox(halfLength, radius, 0.5f * (endA + endB), b2Atan2(along.y, along.x));
  return parts;
}

void MassSum::add(const b2MassData& part) {
  mass_ += part.mass;
  moment_ += part.mass * part.center;
  inertia_ += part.I;
}

b2MassData MassSum::total() const {
  b2MassData sum;
  sum.mass = mass_;
  sum.center = mass_ > 0 ? (1.0f / mass_) * moment_ : b2Vec2(0, 0);
  sum.I = inertia_;
  return sum;
}

namespace {
CapsuleParts partsOf(const b2Fixture& capsule) {
  return capsuleParts(*static_cast<const b2PolygonShape*>(capsule.GetShape()));
}
}  // namespace

b2MassData massOf(const b2Fixture& fixture) {
  b2MassData own;
  fixture.GetMassData(&own);
  if (!isCapsule(*fixture.GetShape())) return own;
  // The parts overlap at the ends; the fighters' limbs were tuned with that
  // spread of mass.
  const CapsuleParts parts = partsOf(fixture);
  MassSum sum;
  for (const b2Shape* part : parts.shapes()) {
    b2MassData m;
    part->ComputeMass(&m, fixture.GetDensity());
    sum.add(m);
  }
  return sum.total();
}

bool testPoint(const b2Fixture& fixture, b2Vec2 point) {
  if (!isCapsule(*fixture.GetShape())) return fixture.TestPoint(point);
  const CapsuleParts parts = partsOf(fixture);
  const b2Transform& xf = fixture.GetBody()->GetTransform();
  for (const b2Shape* part : parts.shapes())
    if (part->TestPoint(xf, point)) return true;
  return false;
}

bool rayCast(const b2Fixture& fixture, const b2RayCastInput& input, b2RayCastOutput& output) {
  if (!isCapsule(*fixture.GetShape())) return fixture.RayCast(&output, input, 0);
  const CapsuleParts parts = partsOf(fixture);
  const b2Transform& xf = fixture.GetBody()->GetTransform();
  bool hit = false;
  for (const b2Shape* part : parts.shapes()) {
    b2RayCastOutput out;
    if (part->RayCast(&out, input, xf, 0) && (!hit || out.fraction < output.fraction)) {
      output = out;
      hit = true;
    }
  }
  return hit;
}

}  // namespace engine::physics
