#pragma once
// Units of the physics module: metres, kilograms, seconds. The engine speaks
// degrees, Box2D radians; the conversion happens at this border only (the
// vectors' in box2d_units.h, inside the module). The few tolerances of the
// module live here too.
#include "engine/core/math.h"

namespace engine::physics {

inline constexpr Vec2 kDefaultGravity{0, -9.81f};  // m/s²
// Each step lasts GameTime::kFixedStep; the core passes it to physicsStep.
inline constexpr int kVelocityIterations = 8;
inline constexpr int kPositionIterations = 3;

// Box2D welds polygon points closer than half its linear slop (0.005 m) and
// asserts on a degenerate polygon (without asserts it makes a 2 m box of it),
// so shapes are checked first: box half-sizes and radii below kMinExtent are raised to it, polygon
// pieces with less area than kMinPolygonArea are left out.
inline constexpr float kMinExtent = 0.01f;       // m
inline constexpr float kMinPolygonArea = 1e-4f;  // m²
// A body given a mass but no shape to take rotational inertia from turns like
// a disc of this radius.
inline constexpr float kBareBodyRadius = 0.25f;  // m
// Half-size of the box that gathers candidates for a point query.
inline constexpr float kPointProbe = 0.001f;  // m

inline constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

inline float toRadians(float degrees) {
  return degrees * kDegToRad;
}
inline float toDegrees(float radians) {
  return radians * kRadToDeg;
}

}  // namespace engine::physics
