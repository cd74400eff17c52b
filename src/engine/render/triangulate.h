#pragma once
// Splits a simple polygon (convex or not, either winding) into triangles by
// ear clipping. Used once per polygon when the art catalogue loads.
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Indices into points, three per triangle. Empty when the outline crosses
// itself (no ear can be cut) or has fewer than three points.
std::vector<int> triangulate(const std::vector<Vec2>& points);
// True when every corner of the outline turns the same way (or not at all).
bool isConvex(const std::vector<Vec2>& points);

}  // namespace engine
