#pragma once
// A capsule is one Box2D polygon: a thin core box with a radius round it.
// Box2D's contacts and times of impact honour the radius, so a capsule
// touching something makes one contact, not the three of two circles and a
// box. Box2D's point test, ray cast and mass ignore the radius: those go
// through the capsule's parts (two end circles and the box between them).
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <array>

namespace engine::physics {

// The capsule between end centres a and b (the body's frame, metres).
b2PolygonShape makeCapsule(b2Vec2 a, b2Vec2 b, float radius);
bool isCapsule(const b2Shape& shape);

struct CapsuleParts {
  b2CircleShape ends[2];
  b2PolygonShape middle;
  std::array<const b2Shape*, 3> shapes() const { return {&ends[0], &ends[1], &middle}; }
};
CapsuleParts capsuleParts(const b2PolygonShape& capsule);

// Mass data added up part by part, all about the same origin.
class MassSum {
 public:
  void add(const b2MassData& part);
  b2MassData total() const;  // with no mass the centre stays at the origin

 private:
  float mass_ = 0;
  b2Vec2 moment_{0, 0};  // mass × centre
  float inertia_ = 0;
};

// The fixture's mass about the body's origin, point test and ray cast, with
// a capsule's round sides counted.
b2MassData massOf(const b2Fixture& fixture);
bool testPoint(const b2Fixture& fixture, b2Vec2 point);
bool rayCast(const b2Fixture& fixture, const b2RayCastInput& input, b2RayCastOutput& output);

}  // namespace engine::physics
