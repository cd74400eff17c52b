#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

namespace {

Uint8 channel(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

SDL_Color sdlColor(Color c, Color tint) {
  return {channel(c.r * tint.r), channel(c.g * tint.g), channel(c.b * tint.b),
          channel(c.a * tint.a)};
}

// Enough segments that a circle of this pixel radius looks round, and no
// more: every triangle costs the software renderer a fixed setup. Chords
// stray at most kChordError pixels: n = pi / acos(1 - e / r) ~ pi * sqrt(r / 2e).
constexpr float kChordError = 0.6f;
int segmentsFor(float pixelRadius) {
  float n = 3.14159265f * std::sqrt(std::fmax(pixelRadius, 0.0f) / (2 * kChordError));
  return std::clamp(static_cast<int>(std::ceil(n)), 6, 96);
}

constexpr float kTwoPi = 6.2831853f;
// Convex shapes whose screen box is larger than this (pixels) are filled row
// by row; smaller ones join the batch of triangles.
constexpr float kRowFillArea = 6000;
// Lines thinner than this (half width, pixels) get square caps.
constexpr float kRoundCapAbove = 1.5f;

}  // namespace

Painter::Painter(SDL_Renderer* renderer, const ArtCatalogue& art)
    : renderer_(renderer), art_(art), text_(renderer) {}

void Painter::begin(Vec2 screenSize, Log* log) {
  screen_ = screenSize;
  log_ = log;
  vertices_.clear();
  indices_.clear();
}

void Painter::end() {
  flush();
  text_.sweep();
}

bool Painter::onScreen(Vec2 c, float r) const {
  return c.x + r >= 0 && c.y + r >= 0 && c.x - r <= screen_.x && c.y - r <= screen_.y;
}

void Painter::useBlending(bool translucent) {
  if (translucent != blended_ && !indices_.empty()) flush();
  blended_ = translucent;
}

int Painter::vertex(Vec2 p, SDL_Color c) {
  vertices_.push_back({{p.x, p.y}, c, {0, 0}});
  return static_cast<int>(vertices_.size() - 1);
}

void Painter::triangle(int a, int b, int c) {
  indices_.insert(indices_.end(), {a, b, c});
}

void Painter::flush() {
  if (indices_.empty()) return;
  // Every triangle gets its own three vertices: SDL 2.26's software renderer
  // draws such a batch more than twice as fast as one whose triangles share
  // corners (measured on a fight frame: 1.1 ms against 2.5 ms).
  unshared_.resize(indices_.size());
  for (size_t i = 0; i < indices_.size(); ++i)
    unshared_[i] = vertices_[static_cast<size_t>(indices_[i])];
  if (record_) {
    record_->triangles(unshared_.data(), static_cast<int>(unshared_.size()), blended_);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, blended_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, nullptr, unshared_.data(), static_cast<int>(unshared_.size()),
                       nullptr, 0);
  }
  vertices_.clear();
  indices_.clear();
}

void Painter::clear(Color colour) {
  flush();
  const SDL_Color c{channel(colour.r), channel(colour.g), channel(colour.b), 255};
  if (record_) {
    record_->clearTo(c);
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
}

void Painter::copyFrame(SDL_Texture* texture, uint32_t version, const SDL_Rect* source) {
  flush();
  if (record_) {
    record_->copy(texture, version, source, {0, 0, screen_.x, screen_.y}, {255, 255, 255, 255});
    return;
  }
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_RenderCopy(renderer_, texture, source, nullptr);
}

void Painter::convex(const std::vector<Vec2>& ring, SDL_Color c) {
  int n = static_cast<int>(ring.size());
  if (n < 3) return;
  float left = ring[0].x, right = left, high = ring[0].y, low = high;
  for (Vec2 p : ring) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    high = std::min(high, p.y);
    low = std::max(low, p.y);
  }
  if ((right - left) * (low - high) > kRowFillArea) {
    convexRows(ring, c, high, low);
    return;
  }
  int top = 0;
  for (int i = 1; i < n; ++i)
    if (ring[static_cast<size_t>(i)].y < ring[static_cast<size_t>(top)].y) top = i;
  int base = static_cast<int>(vertices_.size());
  for (Vec2 p : ring) vertex(p, c);
  // top, top+1, top-1, top+2, top-2, ...: each triangle spans one band.
  int a = top, b = (top + 1) % n, back = top, ahead = (top + 1) % n;
  for (int k = 2; k < n; ++k) {
    int next;
    if (k % 2 == 0)
      next = back = (back + n - 1) % n;
    else
      next = ahead = (ahead + 1) % n;
    triangle(base + a, base + b, base + next);
    a = b;
    b = next;
  }
}

void Painter::convexRows(const std::vector<Vec2>& ring, SDL_Color c, float top, float bottom) {
  rows_.clear();
  const size_t n = ring.size();
  const int firstRow = std::max(0, static_cast<int>(std::ceil(top - 0.5f)));
  const int lastRow =
      std::min(static_cast<int>(screen_.y) - 1, static_cast<int>(std::floor(bottom - 0.5f)));
  for (int row = firstRow; row <= lastRow; ++row) {
    // A pixel is filled when its centre lies inside, as the triangles do.
    const float y = static_cast<float>(row) + 0.5f;
    float from = 1e30f, to = -1e30f;
    for (size_t i = 0; i < n; ++i) {
      const Vec2 a = ring[i], b = ring[(i + 1) % n];
      if ((a.y > y) == (b.y > y)) continue;
      const float x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
      from = std::min(from, x);
      to = std::max(to, x);
    }
    if (from > to) continue;  // the row only touches a vertex: nothing to fill
    const int x0 = std::max(0, static_cast<int>(std::ceil(from - 0.5f)));
    const int x1 = std::min(static_cast<int>(screen_.x), static_cast<int>(std::ceil(to - 0.5f)));
    if (x1 > x0) rows_.push_back({x0, row, x1 - x0, 1});
  }
  fillRows(c, blended_);
}

void Painter::fillRows(SDL_Color c, bool blend) {
  if (rows_.empty()) return;
  flush();  // what was queued before draws first
  if (record_) {
    record_->rects(rows_.data(), static_cast<int>(rows_.size()), c, blend);
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRects(renderer_, rows_.data(), static_cast<int>(rows_.size()));
}

void Painter::halfDisc(Vec2 centre, float radius, float from, SDL_Color c) {
  int half = std::max(2, segmentsFor(radius) / 2);
  ring_.resize(static_cast<size_t>(half) + 1);
  for (int i = 0; i <= half; ++i) {
    float t = from + kTwoPi / 2 * static_cast<float>(i) / static_cast<float>(half);
    ring_[static_cast<size_t>(i)] = centre + Vec2{std::cos(t), std::sin(t)} * radius;
  }
  convex(ring_, c);
}

void Painter::capsule(Vec2 a, Vec2 b, float halfWidth, SDL_Color c) {
  Vec2 d = b - a;
  float len = d.length();
  if (len <= 0) {
    convex(circlePoints(a, halfWidth, {}), c);
    return;
  }
  // The caps are drawn apart from the body: one strip round the whole
  // outline would join its two ends with long slivers, whose boxes are
  // mostly empty. A long slanted body is cut in pieces for the same reason.
  if (halfWidth < kRoundCapAbove) {
    // Round and square caps look the same this thin: stretch the body.
    Vec2 reach = d * (halfWidth / len);
    a -= reach;
    b += reach;
    d = b - a;
    len = d.length();
  } else {
    float angle = std::atan2(d.y, d.x);
    halfDisc(b, halfWidth, angle - kTwoPi / 4, c);
    halfDisc(a, halfWidth, angle + kTwoPi / 4, c);
  }
  float slant = std::fabs(d.x * d.y) / (len * len);  // 0 along an axis, 0.5 at 45 degrees
  int pieces = std::clamp(1 + static_cast<int>(len * slant / (3 * halfWidth)), 1, 8);
  Vec2 n = Vec2{-d.y, d.x} * (halfWidth / len);
  for (int k = 0; k < pieces; ++k) {
    Vec2 p = a + d * (static_cast<float>(k) / static_cast<float>(pieces));
    Vec2 q = a + d * (static_cast<float>(k + 1) / static_cast<float>(pieces));
    int i = vertex(p + n, c), j = vertex(q + n, c), l = vertex(q - n, c), m = vertex(p - n, c);
    triangle(i, j, l);
    triangle(i, l, m);
  }
}

std::vector<Vec2>& Painter::circlePoints(Vec2 centre, float radius, const Affine& m) {
  int n = segmentsFor(radius * m.maxScale());
  ring_.resize(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    float t = kTwoPi * static_cast<float>(i) / static_cast<float>(n);
    ring_[static_cast<size_t>(i)] =
        m.apply({centre.x + radius * std::cos(t), centre.y + radius * std::sin(t)});
  }
  return ring_;
}

void Painter::disc(Vec2 centre, float radius, const Affine& m, Color color) {
  if (color.a <= 0 || radius <= 0) return;
  ellipse(centre, radius, 0, m, sdlColor(color, {}));
}

void Painter::ellipse(Vec2 centre, float outer, float inner, const Affine& m, SDL_Color c) {
  // Pixel (x, y) is inside when the local point it comes from lies between the
  // radii: |L⁻¹ (p - o)|² is a quadratic a·dx² + b·dx + k in dx along a row.
  const Affine inv = Affine{m.a, m.b, m.c, m.d, 0, 0}.inverse();
  const Vec2 o = m.apply(centre);
  const float a = inv.a * inv.a + inv.b * inv.b;
  if (a <= 0) return;
  const float halfHeight = outer * std::sqrt(m.b * m.b + m.d * m.d);
  const int top = std::max(0, static_cast<int>(std::ceil(o.y - halfHeight - 0.5f)));
  const int bottom = std::min(static_cast<int>(screen_.y) - 1,
                              static_cast<int>(std::floor(o.y + halfHeight - 0.5f)));
  rows_.clear();
  auto span = [&](int y, float from, float to) {
    const int first = static_cast<int>(std::ceil(o.x + from - 0.5f));
    const int last = static_cast<int>(std::floor(o.x + to - 0.5f));
    if (last >= first) rows_.push_back({first, y, last - first + 1, 1});
  };
  for (int y = top; y <= bottom; ++y) {
    const float dy = static_cast<float>(y) + 0.5f - o.y;
    const float b = 2 * dy * (inv.a * inv.c + inv.b * inv.d);
    const float k = dy * dy * (inv.c * inv.c + inv.d * inv.d);
    const float outside = b * b - 4 * a * (k - outer * outer);
    if (outside < 0) continue;
    const float ro = std::sqrt(outside), x0 = (-b - ro) / (2 * a), x1 = (-b + ro) / (2 * a);
    const float hole = inner > 0 ? b * b - 4 * a * (k - inner * inner) : -1;
    if (hole <= 0) {
      span(y, x0, x1);
      continue;
    }
    const float ri = std::sqrt(hole);
    span(y, x0, (-b - ri) / (2 * a));
    span(y, (-b + ri) / (2 * a), x1);
  }
  // Rows of pixels, which the software renderer fills many times faster than
  // the triangles of a round shape.
  fillRows(c, c.a < 255);
}

void Painter::line(const std::vector<Vec2>& pts, float width, const Affine& m, Color color,
                   bool closed) {
  if (pts.empty() || color.a <= 0 || width <= 0) return;
  useBlending(color.a < 1);
  SDL_Color c = sdlColor(color, {});
  // A strip of width w along direction d maps to a strip of width
  // w * |det| / |M d| on screen, whatever the scale's skew.
  float det = std::fabs(m.determinant());
  size_t n = pts.size();
  size_t segments = closed ? n : n - 1;
  scratch_.resize(n);
  for (size_t i = 0; i < n; ++i) scratch_[i] = m.apply(pts[i]);
  bool drewAny = false;
  for (size_t i = 0; i < segments; ++i) {
    size_t j = (i + 1) % n;
    Vec2 d = pts[j] - pts[i];
    float len = d.length();
    if (len <= 0) continue;
    float mapped = m.applyLinear(d / len).length();
    if (mapped <= 0) continue;
    capsule(scratch_[i], scratch_[j], width * det / mapped / 2, c);
    drewAny = true;
  }
  if (!drewAny) capsule(scratch_[0], scratch_[0], width * std::sqrt(det) / 2, c);
}

void Painter::fill(const Shape& s, const Affine& m, Color tint) {
  SDL_Color c = sdlColor(s.color, tint);
  if (c.a == 0) return;
  useBlending(c.a < 255);
  switch (s.kind) {
    case Shape::Kind::Polygon: {
      if (s.convex) {
        // In horizontal bands: the software renderer scans each triangle's
        // box, and a fan across a large convex shape has many long slivers.
        ring_.resize(s.points.size());
        for (size_t i = 0; i < s.points.size(); ++i) ring_[i] = m.apply(s.points[i]);
        if (watch_ && !ring_.empty()) {
          PixelBox b{ring_[0].x, ring_[0].y, ring_[0].x, ring_[0].y};
          for (Vec2 p : ring_) {
            b.left = std::min(b.left, p.x);
            b.right = std::max(b.right, p.x);
            b.top = std::min(b.top, p.y);
            b.bottom = std::max(b.bottom, p.y);
          }
          const PixelBox frame{0, 0, screen_.x, screen_.y};
          if (c.a == 255)
            watch_->covers.push_back({b, group_, watch_->drawn++});
          else if (c.a >= kShadeAlpha && frame.inside(b))
            watch_->shades.push_back({b, group_, watch_->drawn++});
        }
        convex(ring_, c);
        break;
      }
      int base = static_cast<int>(vertices_.size());
      for (Vec2 p : s.points) vertex(m.apply(p), c);
      for (size_t i = 0; i + 2 < s.triangles.size(); i += 3)
        triangle(base + s.triangles[i], base + s.triangles[i + 1], base + s.triangles[i + 2]);
      break;
    }
    case Shape::Kind::Circle:
      ellipse(s.center, s.radius, 0, m, c);
      break;
    case Shape::Kind::Line:
      line(s.points, s.width, m,
           {s.color.r * tint.r, s.color.g * tint.g, s.color.b * tint.b, s.color.a * tint.a});
      break;
  }
}

void Painter::outline(const Shape& s, const Affine& m, Color tint) {
  if (s.outlineWidth <= 0) return;
  Color oc{s.outlineColor.r * tint.r, s.outlineColor.g * tint.g, s.outlineColor.b * tint.b,
           s.outlineColor.a * tint.a};
  if (s.kind == Shape::Kind::Polygon) {
    line(s.points, s.outlineWidth, m, oc, true);
    return;
  }
  if (s.kind != Shape::Kind::Circle || oc.a <= 0) return;
  ellipse(s.center, s.radius + s.outlineWidth / 2, std::max(0.0f, s.radius - s.outlineWidth / 2), m,
          sdlColor(oc, {}));
}

void Painter::art(const Art& a, const Affine& m, Color tint) {
  if (tint.a <= 0) return;
  if (!onScreen(m.apply({}), a.boundsRadius * m.maxScale())) return;
  if (watch_) watchPicture(a, m);
  for (const Shape& s : a.shapes) {
    fill(s, m, tint);
    outline(s, m, tint);
  }
}

void Painter::watchPicture(const Art& a, const Affine& m) {
  bool any = false;
  PixelBox b;
  const auto add = [&](Vec2 p, float reach) {
    if (!any) b = {p.x, p.y, p.x, p.y};
    any = true;
    b.left = std::min(b.left, p.x - reach);
    b.right = std::max(b.right, p.x + reach);
    b.top = std::min(b.top, p.y - reach);
    b.bottom = std::max(b.bottom, p.y + reach);
  };
  for (const Shape& s : a.shapes) {
    if (s.kind == Shape::Kind::Circle) {
      const float r = s.radius * m.maxScale();
      add(m.apply(s.center), r);
    } else {
      const float reach = s.kind == Shape::Kind::Line ? s.width * m.maxScale() / 2 : 0;
      for (Vec2 p : s.points) add(m.apply(p), reach);
    }
  }
  if (any) watch_->pictures.push_back({b, group_, watch_->drawn++});
}

const Art* Painter::lookup(std::string_view id) {
  if (const Art* a = art_.find(id)) return a;
  if (reportedMissing_.insert(std::string(id)).second && log_)
    log_->error("art \"" + std::string(id) + "\" is not in the art catalogue; drawing nothing");
  return nullptr;
}

bool Painter::art(std::string_view id, const Affine& m, Color tint) {
  if (id.empty()) return false;
  const Art* a = lookup(id);
  if (a) art(*a, m, tint);
  return a != nullptr;
}

void Painter::text(std::string_view text, const TextStyle& style, Vec2 anchor, float degrees,
                   Color color) {
  if (color.a <= 0 || style.pixelSize < 2) return;
  const TextCache::Entry* e = text_.get(text, style);
  if (!e) return;
  flush();
  float w = static_cast<float>(e->width), h = static_cast<float>(e->height);
  float left = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Right ? w : w / 2;
  const SDL_Color mod{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
  const bool turned = std::fabs(degrees) >= 0.01f;
  // Unturned text lands on whole pixels.
  const SDL_FRect dst = turned ? SDL_FRect{anchor.x - left, anchor.y - h / 2, w, h}
                               : SDL_FRect{static_cast<float>(std::lround(anchor.x - left)),
                                           static_cast<float>(std::lround(anchor.y - h / 2)), w, h};
  const SDL_FPoint pivot{left, h / 2};
  if (watch_)
    watch_->texts.push_back({std::string(text),
                             {dst.x, dst.y, dst.x + w, dst.y + h},
                             style.pixelSize,
                             turned,
                             group_,
                             watch_->drawn++});
  // SDL turns clockwise on a y-down screen; our angles turn counter-clockwise.
  if (record_) {
    record_->copy(e->texture, 0, nullptr, dst, mod, turned ? -degrees : 0, pivot);
    return;
  }
  SDL_SetTextureColorMod(e->texture, mod.r, mod.g, mod.b);
  SDL_SetTextureAlphaMod(e->texture, mod.a);
  if (!turned) {
    const SDL_Rect whole{static_cast<int>(dst.x), static_cast<int>(dst.y), e->width, e->height};
    SDL_RenderCopy(renderer_, e->texture, nullptr, &whole);
    return;
  }
  SDL_RenderCopyExF(renderer_, e->texture, nullptr, &dst, -degrees, &pivot, SDL_FLIP_NONE);
}

}  // namespace engine
