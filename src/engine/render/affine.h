#pragma once
// A 2D affine map (2x2 linear part plus a translation): local art units to
// world units, world units to screen pixels, and their compositions.
#include <cmath>

#include "engine/core/math.h"

namespace engine {

struct Affine {
  // x' = a*x + c*y + tx;  y' = b*x + d*y + ty
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  // Translate * rotate (degrees, counter-clockwise) * scale, as a transform does.
  static Affine trs(Vec2 t, float degrees, Vec2 s) {
    float cs = std::cos(degrees * kDegToRad), sn = std::sin(degrees * kDegToRad);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 applyLinear(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // (this * o)(p) == this(o(p))
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  float determinant() const { return a * d - b * c; }
  // The largest stretch of the linear part (bounds a circle's image).
  float maxScale() const { return std::sqrt(std::fmax(a * a + b * b, c * c + d * d)); }
  Affine inverse() const {
    float det = determinant();
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
};

}  // namespace engine
