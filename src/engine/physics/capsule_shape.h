#pragma once
// A capsule is one Box2D polygon: a thin core box with a radius round it.
// Box2D's contacts and times of impact honour the radius, so a capsule
// touching something makes one contact, not the three of two circles and a
// box. Box2D's point test, ray cast and mass ignore the radius: those go
// through the capsule's parts (two end circles and the box between them).
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

namespace engine::physics {

// The capsule between end centres a and b (the body's frame, metres).
b2PolygonShape makeCapsule(b2Vec2 a, b2Vec2 b, float radius);
bool isCapsule(const b2Shape& shape);

struct CapsuleParts {
  b2CircleShape ends[2];
  b2PolygonShape middle;
};
CapsuleParts capsuleParts(const b2PolygonShape& capsule);

// The fixture's mass about the body's origin, point test and ray cast, with
// a capsule's round sides counted.
b2MassData massOf(const b2Fixture& fixture);
bool testPoint(const b2Fixture& fixture, b2Vec2 point);
bool rayCast(const b2Fixture& fixture, const b2RayCastInput& input, b2RayCastOutput& output);

}  // namespace engine::physics
