/*
 * Cuts a polygon into triangles by removing one corner at a time from a ring of indices, after
 * rejecting outlines with no area or with crossing edges. The ring is put in counter-clockwise
 * order first, since the ear tests rely on positive turns. The caller's points are never
 * reordered, so the returned indices refer to them directly. A separate test tells whether an
 * outline is convex.
 */
#include "engine/render/triangulate.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {

namespace {

// Twice the signed area of triangle oab: positive for a counter-clockwise turn, zero when the
// points lie on a line.
float cross(Vec2 o, Vec2 a, Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float signedArea(const std::vector<Vec2>& p) {
  float area = 0;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
    area += p[j].x * p[i].y - p[i].x * p[j].y;
  return area * 0.5f;
}

// Inside or on the edge of the counter-clockwise triangle abc.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Whether segments ab and cd cross at a point inside both.
bool crosses(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  float d1 = cross(a, b, c), d2 = cross(a, b, d), d3 = cross(c, d, a), d4 = cross(c, d, b);
  // The strict signs mean that segments which merely touch or overlap along a line do not count as
  // crossing.
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool simple(const std::vector<Vec2>& p) {
  size_t n = p.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
      if (crosses(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return false;
    }
  return true;
}

}  // namespace

std::vector<int> triangulate(const std::vector<Vec2>& points) {
  std::vector<int> out;
  if (points.size() < 3 || signedArea(points) == 0 || !simple(points)) return out;
  std::vector<int> ring(points.size());
  std::iota(ring.begin(), ring.end(), 0);
  if (signedArea(points) < 0) std::reverse(ring.begin(), ring.end());

  // Areas below this (relative to the polygon's size) count as a straight
  // run of points: the middle one is dropped without a triangle.
  const float flat = 1e-7f * std::fabs(signedArea(points));
  size_t misses = 0;
  size_t i = 0;
  while (ring.size() > 3) {
    i %= ring.size();
    if (misses > ring.size()) return {};  // went round without an ear: crossing edges
    size_t n = ring.size();
    int prev = ring[(i + n - 1) % n], cur = ring[i % n], next = ring[(i + 1) % n];
    Vec2 a = points[prev], b = points[cur], c = points[next];
    float turn = cross(a, b, c);
    bool ear = false;
    if (std::fabs(turn) <= flat) {
      // The index stays put after a removal, so it now names the corner that followed.
      ring.erase(ring.begin() + static_cast<long>(i % n));
      misses = 0;
      continue;
    }
    if (turn > 0) {
      ear = true;
      for (int k : ring) {
        if (k == prev || k == cur || k == next) continue;
        Vec2 p = points[k];
        // Repeated positions, as where an outline touches itself, would lie on the triangle's edge
        // and block a valid ear.
        if (p == a || p == b || p == c) continue;
        if (inTriangle(p, a, b, c)) {
          ear = false;
          break;
        }
      }
    }
    if (ear) {
      // For the unit square 0, 1, 2, 3 the first ear is 3, 0, 1; the ring left is 1, 2, 3, which
      // becomes the last triangle.
      out.insert(out.end(), {prev, cur, next});
      ring.erase(ring.begin() + static_cast<long>(i % n));
      misses = 0;
    } else {
      ++i;
      ++misses;
    }
  }
  if (std::fabs(cross(points[ring[0]], points[ring[1]], points[ring[2]])) > flat)
    out.insert(out.end(), {ring[0], ring[1], ring[2]});
  return out;
}

// Compares the turn at each corner with the first one that is not straight. Straight corners are
// skipped, and an outline with no turn at all gives false.
bool isConvex(const std::vector<Vec2>& points) {
  const size_t n = points.size();
  if (n < 3) return false;
  int turn = 0;
  for (size_t i = 0; i < n; ++i) {
    const Vec2 a = points[i], b = points[(i + 1) % n], c = points[(i + 2) % n];
    const float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    const int sign = cross > 1e-9f ? 1 : cross < -1e-9f ? -1 : 0;
    if (sign == 0) continue;
    if (turn != 0 && sign != turn) return false;
    turn = sign;
  }
  return turn != 0;
}

}  // namespace engine
