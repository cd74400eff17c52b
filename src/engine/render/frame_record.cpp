/*
 * Records a frame as a list of draw calls in keyed groups, finds what differs from the record of
 * the frame before, and sends the renderer only what those regions need. A frame starts with
 * clear; each beginGroup is then followed by repeat, which copies the group from the earlier
 * record, or by fresh drawing calls. changesFrom pairs groups by key and yields the regions to
 * repaint, and replay draws them bottom to top. Calls refer to the shared vertex and rectangle
 * vectors by first index and count, so those vectors only grow until the next clear.
 */
#include "engine/render/frame_record.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// More changed regions than this are painted as their bounds.
constexpr size_t kMostRegions = 8;
// A change covering more of the frame than this is painted whole.
constexpr double kWholeFrameShare = 0.5;
// Stands for a group without a single counterpart in the earlier record.
constexpr uint32_t kNoMatch = UINT32_MAX;

bool empty(const SDL_Rect& r) {
  return r.w <= 0 || r.h <= 0;
}

// An empty rectangle adds nothing, so a zeroed one can start a running union.
SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
  if (empty(a)) return b;
  if (empty(b)) return a;
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

// Sharing only an edge is not meeting: x 0 to 10 and x 10 to 20 have no pixel in common.
bool meet(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The whole pixels a box of floats reaches, one more each way for rounding.
SDL_Rect reach(float left, float top, float right, float bottom) {
  // For example 2.3 to 7.2 across becomes x0 = 1 and x1 = 9, a width of 8.
  const int x0 = static_cast<int>(std::floor(left)) - 1, y0 = static_cast<int>(std::floor(top)) - 1;
  const int x1 = static_cast<int>(std::ceil(right)) + 1,
            y1 = static_cast<int>(std::ceil(bottom)) + 1;
  return {x0, y0, x1 - x0, y1 - y0};
}

bool sameColor(SDL_Color a, SDL_Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool inside(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
}

int64_t area(const SDL_Rect& r) {
  return empty(r) ? 0 : static_cast<int64_t>(r.w) * r.h;
}

// Fills smaller than this (pixels) are not looked at as covers.
constexpr int64_t kLeastCover = 1024;

// A rectangle inside an opaque fill of rows (one pixel high, top to bottom):
// grown from the middle row while its area grows, so a rounded panel gives
// about all of its inside.
SDL_Rect coverOfRows(const SDL_Rect* rows, int n) {
  // Whether row i is the only span at its y. Two spans at one y may have a gap between them, so
  // such a row cannot be part of a solid cover. Comparing neighbours is enough because the rows
  // come sorted.
  const auto single = [&](int i) {
    return (i == 0 || rows[i - 1].y != rows[i].y) && (i == n - 1 || rows[i + 1].y != rows[i].y);
  };
  int lo = n / 2, hi = lo;
  if (!single(lo)) return {};
  int x0 = rows[lo].x, x1 = rows[lo].x + rows[lo].w;
  int64_t best = x1 - x0;
  // Each turn takes the neighbouring row that leaves the larger area. Centred rows of widths 6,
  // 10, 10, 10, 6 grow from 10 to 20 to 30, then stop, because taking in a row of 6 would leave 6
  // x 4 = 24.
  for (;;) {
    int64_t up = -1, down = -1;
    int ux0 = 0, ux1 = 0, dx0 = 0, dx1 = 0;
    // The height with one more row taken in, above or below.
    const int64_t height = hi - lo + 2;
    // The next row must lie directly above; a gap in y ends the growth on this side, and up stays
    // -1.
    if (lo > 0 && rows[lo - 1].y == rows[lo].y - 1 && single(lo - 1)) {
      ux0 = std::max(x0, rows[lo - 1].x);
      // The cover can be no wider than the part all its rows share.
      ux1 = std::min(x1, rows[lo - 1].x + rows[lo - 1].w);
      up = std::max(0, ux1 - ux0) * height;
    }
    if (hi + 1 < n && rows[hi + 1].y == rows[hi].y + 1 && single(hi + 1)) {
      dx0 = std::max(x0, rows[hi + 1].x);
      dx1 = std::min(x1, rows[hi + 1].x + rows[hi + 1].w);
      down = std::max(0, dx1 - dx0) * height;
    }
    // An equal area still grows. With no row left on either side both are -1, which ends the loop.
    if (std::max(up, down) < best) break;
    if (up >= down) {
      --lo;
      x0 = ux0;
      x1 = ux1;
      best = up;
    } else {
      ++hi;
      x0 = dx0;
      x1 = dx1;
      best = down;
    }
  }
  if (x1 <= x0) return {};
  return {x0, rows[lo].y, x1 - x0, rows[hi].y - rows[lo].y + 1};
}

// Adds r to the regions, merging it with those it meets.
void addRegion(std::vector<SDL_Rect>& regions, SDL_Rect r) {
  if (empty(r)) return;
  // Starts over after each merge, because the grown rectangle may now meet regions already passed.
  // The regions therefore never overlap one another, which lets changesFrom add up their areas
  // without counting a pixel twice.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < regions.size(); ++i)
      if (meet(regions[i], r)) {
        r = unite(r, regions[i]);
        regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(i));
        merged = true;
        break;
      }
  }
  regions.push_back(r);
}

}  // namespace

// Must come before any other recording call: those write to the last group, and the one opened
// here with a null key takes whatever is drawn before the first beginGroup.
void FrameRecord::clear(int width, int height) {
  width_ = width;
  height_ = height;
  calls_.clear();
  vertices_.clear();
  rects_.clear();
  groups_.clear();
  looks_.clear();
  indexed_ = false;
  beginGroup(nullptr);
}

void FrameRecord::beginGroup(const void* key) {
  // A group without calls is taken over by the next key instead of being kept, so only the last
  // group can be empty.
  if (!groups_.empty() && groups_.back().callCount == 0) {
    groups_.back().key = key;
    groups_.back().look = -1;
    groups_.back().cover = {0, 0, 0, 0};
    return;
  }
  groups_.push_back({key, static_cast<uint32_t>(calls_.size()), 0, {0, 0, 0, 0}, -1, {0, 0, 0, 0}});
}

const FrameRecord::Group* FrameRecord::find(const void* key) const {
  // The sorted index is built at the first lookup and kept until clear. Look keys up only in a
  // finished record, since groups begun afterwards are not in it.
  if (!indexed_) {
    index_.clear();
    for (uint32_t i = 0; i < groups_.size(); ++i) index_.push_back({groups_[i].key, i});
    std::sort(index_.begin(), index_.end());
    indexed_ = true;
  }
  // Paired with 0, the lowest group number, so the search lands on the first entry of this key.
  auto it = std::lower_bound(index_.begin(), index_.end(), std::make_pair(key, uint32_t{0}));
  if (it == index_.end() || it->first != key) return nullptr;
  // With two groups under one key there is no telling which is meant, so neither is returned.
  if (it + 1 != index_.end() && (it + 1)->first == key) return nullptr;
  return &groups_[it->second];
}

// Call it right after beginGroup, before the group has calls. On true the group is complete; on
// false nothing was copied and the caller has to draw it. before must be another record, since its
// vectors are read while these grow.
bool FrameRecord::repeat(const FrameRecord& before, const SpriteLook& look) {
  Group& g = groups_.back();
  g.look = static_cast<int>(looks_.size());
  // Stored even when nothing can be copied, so that the next frame has a look to compare with.
  looks_.push_back(look);
  // The copied bounds and cover were cut to the earlier frame's size, so they hold only for the
  // same size.
  if (g.callCount != 0 || before.width_ != width_ || before.height_ != height_) return false;
  const Group* was = before.find(g.key);
  if (!was || was->look < 0 || !(before.looks_[static_cast<size_t>(was->look)] == look))
    return false;
  for (uint32_t i = 0; i < was->callCount; ++i) {
    DrawCall c = before.calls_[was->firstCall + i];
    if (c.kind == DrawCall::Kind::Triangles) {
      // The copied call must point to its data's place in this record: with 90 vertices already
      // here, a call that began at 300 in the earlier one now begins at 90.
      const uint32_t from = c.first;
      c.first = static_cast<uint32_t>(vertices_.size());
      vertices_.insert(vertices_.end(), before.vertices_.begin() + from,
                       before.vertices_.begin() + from + c.count);
    } else if (c.kind == DrawCall::Kind::Rects) {
      const uint32_t from = c.first;
      c.first = static_cast<uint32_t>(rects_.size());
      rects_.insert(rects_.end(), before.rects_.begin() + from,
                    before.rects_.begin() + from + c.count);
    }
    calls_.push_back(c);
  }
  g.callCount = was->callCount;
  g.bounds = was->bounds;
  g.cover = was->cover;
  return true;
}

// The call keeps its full reach, while the group's bounds grow only by the part inside the frame.
// A group drawn wholly off screen thus has calls but empty bounds, and adds no region when it
// changes.
void FrameRecord::add(const DrawCall& call, const SDL_Rect& pixels) {
  calls_.push_back(call);
  calls_.back().reach = pixels;
  Group& g = groups_.back();
  ++g.callCount;
  const SDL_Rect frame{0, 0, width_, height_};
  SDL_Rect inside{};
  if (SDL_IntersectRect(&pixels, &frame, &inside)) g.bounds = unite(g.bounds, inside);
}

void FrameRecord::clearTo(SDL_Color colour) {
  DrawCall c;
  c.kind = DrawCall::Kind::Clear;
  c.color = colour;
  add(c, {0, 0, width_, height_});
  // A clear replaces every pixel, so it hides whatever earlier groups drew.
  groups_.back().cover = {0, 0, width_, height_};
}

void FrameRecord::triangles(const SDL_Vertex* vertices, int count, bool blend) {
  if (count <= 0) return;
  DrawCall c;
  c.kind = DrawCall::Kind::Triangles;
  c.blend = blend;
  c.first = static_cast<uint32_t>(vertices_.size());
  c.count = static_cast<uint32_t>(count);
  vertices_.insert(vertices_.end(), vertices, vertices + count);
  float left = vertices[0].position.x, right = left, top = vertices[0].position.y, bottom = top;
  for (int i = 1; i < count; ++i) {
    left = std::min(left, vertices[i].position.x);
    right = std::max(right, vertices[i].position.x);
    top = std::min(top, vertices[i].position.y);
    bottom = std::max(bottom, vertices[i].position.y);
  }
  add(c, reach(left, top, right, bottom));
}

void FrameRecord::rects(const SDL_Rect* rects, int count, SDL_Color colour, bool blend) {
  if (count <= 0) return;
  DrawCall c;
  c.kind = DrawCall::Kind::Rects;
  c.blend = blend;
  c.color = colour;
  c.first = static_cast<uint32_t>(rects_.size());
  c.count = static_cast<uint32_t>(count);
  rects_.insert(rects_.end(), rects, rects + count);
  SDL_Rect bounds{};
  for (int i = 0; i < count; ++i) bounds = unite(bounds, rects[i]);
  add(c, bounds);
  // Only an unblended fill hides what is below it. Checking the bounds first spares small shapes
  // the search through their rows.
  if (!blend && area(bounds) >= kLeastCover) {
    // Painted over whatever lies under it, blending nothing.
    const SDL_Rect frame{0, 0, width_, height_};
    SDL_Rect cover = coverOfRows(rects, count), inFrame{};
    Group& g = groups_.back();
    // A group keeps just its largest cover, measured by the part inside the frame.
    if (SDL_IntersectRect(&cover, &frame, &inFrame) && area(inFrame) > area(g.cover))
      g.cover = inFrame;
  }
}

void FrameRecord::copy(SDL_Texture* texture, uint32_t version, const SDL_Rect* source,
                       const SDL_FRect& target, SDL_Color modulation, float degrees,
                       SDL_FPoint pivot) {
  // The texture is held as a bare pointer, so it must outlive the record's replays. The version
  // makes a texture with new content count as changed although its pointer is the same.
  DrawCall c;
  c.kind = DrawCall::Kind::Copy;
  c.texture = texture;
  c.textureVersion = version;
  c.color = modulation;
  if (source) c.source = *source;
  c.target = target;
  c.turned = degrees != 0;
  c.degrees = degrees;
  c.pivot = pivot;
  SDL_Rect pixels = reach(target.x, target.y, target.x + target.w, target.y + target.h);
  if (c.turned) {
    // Turned round its pivot, the box stays within the circle through its far corner.
    const float px = target.x + pivot.x, py = target.y + pivot.y;
    // The longer distance from the pivot on each axis gives the radius: a 40 x 20 box turned about
    // (20, 10) needs hypot(20, 10), about 22.4 pixels.
    const float r =
        std::hypot(std::max(pivot.x, target.w - pivot.x), std::max(pivot.y, target.h - pivot.y));
    pixels = reach(px - r, py - r, px + r, py + r);
  }
  add(c, pixels);
}

// Compares what the calls draw, not their first indices, which shift whenever an earlier group
// gains or loses data. The cheap checks of count and bounds come first.
bool FrameRecord::sameGroup(const Group& a, const FrameRecord& other, const Group& b) const {
  if (a.callCount != b.callCount || !sameRect(a.bounds, b.bounds)) return false;
  for (uint32_t i = 0; i < a.callCount; ++i) {
    const DrawCall& x = calls_[a.firstCall + i];
    const DrawCall& y = other.calls_[b.firstCall + i];
    if (x.kind != y.kind || x.blend != y.blend || !sameColor(x.color, y.color) ||
        x.count != y.count)
      return false;
    switch (x.kind) {
      case DrawCall::Kind::Clear:
        break;
      case DrawCall::Kind::Triangles:
        // Compared byte by byte, so 0 and -0 differ; such a mismatch costs a repaint, never a
        // stale picture.
        if (std::memcmp(&vertices_[x.first], &other.vertices_[y.first],
                        x.count * sizeof(SDL_Vertex)) != 0)
          return false;
        break;
      case DrawCall::Kind::Rects:
        if (std::memcmp(&rects_[x.first], &other.rects_[y.first], x.count * sizeof(SDL_Rect)) != 0)
          return false;
        break;
      case DrawCall::Kind::Copy:
        if (x.texture != y.texture || x.textureVersion != y.textureVersion ||
            !sameRect(x.source, y.source) || x.turned != y.turned || x.degrees != y.degrees ||
            x.target.x != y.target.x || x.target.y != y.target.y || x.target.w != y.target.w ||
            x.target.h != y.target.h || x.pivot.x != y.pivot.x || x.pivot.y != y.pivot.y)
          return false;
        break;
    }
  }
  return true;
}

// Works in two passes: the first settles which groups are the same and gathers their covers, the
// second collects the regions of the others. The second needs the complete list, because a cover
// may come later than the group it hides. An unchanged frame leaves out empty.
void FrameRecord::changesFrom(const FrameRecord& before, std::vector<SDL_Rect>& out,
                              size_t* samePrefix) const {
  out.clear();
  if (samePrefix) *samePrefix = 0;
  const SDL_Rect whole{0, 0, width_, height_};
  if (before.width_ != width_ || before.height_ != height_) {
    out.push_back(whole);
    return;
  }
  // These members are working space reused between calls. They change although the method is
  // const, so one record must not run two comparisons at once.
  std::vector<bool>& kept = kept_;
  kept.assign(before.groups_.size(), false);
  same_.assign(groups_.size(), false);
  was_.assign(groups_.size(), kNoMatch);
  covers_.clear();
  uint32_t latest = 0;  // the latest earlier place of a group kept so far
  bool anyKept = false;
  bool inPrefix = true;  // every group so far is before's at the same place
  for (uint32_t i = 0; i < groups_.size(); ++i) {
    const Group& g = groups_[i];
    if (g.callCount == 0) {
      inPrefix = false;
      continue;
    }
    const Group* match = before.find(g.key);  // a key drawn twice matches nothing
    const uint32_t was = match ? static_cast<uint32_t>(match - before.groups_.data()) : kNoMatch;
    was_[i] = was;
    // Set for a changed group too: its old bounds are added through was_, and the last loop is
    // left with the groups that vanished or had no single match.
    if (was != kNoMatch) kept[was] = true;
    // Kept groups must follow each other as they did before, since overlapping ones look different
    // in another order. From A B C to B A C, B is kept at old place 1, A at old place 0 then
    // counts as changed, and C is kept.
    if (was != kNoMatch && sameGroup(g, before, before.groups_[was]) &&
        (!anyKept || was > latest)) {
      same_[i] = true;
      latest = was;
      anyKept = true;
      inPrefix = inPrefix && was == i;
      // Counts the leading groups that are unchanged and in place: A B C followed by A B D gives
      // 2.
      if (inPrefix && samePrefix) *samePrefix = i + 1;
      // Both places are stored, because the group may have moved in the list when others were
      // added or removed below it.
      if (area(g.cover) >= kLeastCover) covers_.push_back({i, was, g.cover});
      continue;
    }
    inPrefix = false;
  }
  // What changed under a group kept as it was, within its opaque fill, does
  // not show in either frame.
  const auto show = [&](const SDL_Rect& r, uint32_t place, bool now) {
    // A cover hides only what is drawn before it, so its place is taken from the same frame as the
    // rectangle. A rectangle that sticks out of every cover is kept whole, not trimmed.
    for (const Cover& c : covers_)
      if ((now ? c.now : c.then) > place && inside(r, c.pixels)) return;
    addRegion(out, r);
  };
  for (uint32_t i = 0; i < groups_.size(); ++i) {
    if (groups_[i].callCount == 0 || same_[i]) continue;
    // New, changed or drawn in another order: its pixels now and before.
    show(groups_[i].bounds, i, true);
    // The old pixels need repainting as well: something that moved from x 10 to x 50 has to
    // disappear at 10.
    if (was_[i] != kNoMatch) show(before.groups_[was_[i]].bounds, was_[i], false);
  }
  for (uint32_t i = 0; i < before.groups_.size(); ++i)
    if (!kept[i]) show(before.groups_[i].bounds, i, false);
  double area = 0;
  SDL_Rect bounds{};
  for (const SDL_Rect& r : out) {
    area += static_cast<double>(r.w) * r.h;
    bounds = unite(bounds, r);
  }
  // On a 1280 x 720 frame the limit is 460800 pixels, so a single 700 x 700 region (490000)
  // already repaints everything.
  if (area > kWholeFrameShare * width_ * height_) {
    out.assign(1, whole);
  } else if (out.size() > kMostRegions) {
    out.assign(1, bounds);
  }
}

// Sets the blend mode and colours it needs at each call, because the renderer and the texture keep
// what the previous call left there.
void FrameRecord::send(SDL_Renderer* renderer, const DrawCall& c, const SDL_Rect* clip) const {
  switch (c.kind) {
    case DrawCall::Kind::Clear:
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
      // A clear ignores the clip: inside one, the region is filled instead.
      if (clip)
        SDL_RenderFillRect(renderer, clip);
      else
        SDL_RenderClear(renderer);
      break;
    case DrawCall::Kind::Triangles:
      SDL_SetRenderDrawBlendMode(renderer, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      SDL_RenderGeometry(renderer, nullptr, &vertices_[c.first], static_cast<int>(c.count), nullptr,
                         0);
      break;
    case DrawCall::Kind::Rects:
      SDL_SetRenderDrawBlendMode(renderer, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
      SDL_RenderFillRects(renderer, &rects_[c.first], static_cast<int>(c.count));
      break;
    case DrawCall::Kind::Copy: {
      SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
      SDL_SetTextureAlphaMod(c.texture, c.color.a);
      // A source without width stands for the whole texture.
      const SDL_Rect* source = c.source.w > 0 ? &c.source : nullptr;
      if (c.turned) {
        SDL_RenderCopyExF(renderer, c.texture, source, &c.target, c.degrees, &c.pivot,
                          SDL_FLIP_NONE);
      } else {
        // An upright copy goes to whole pixels, with fractions cut off: x 10.7 is drawn at 10.
        const SDL_Rect target{static_cast<int>(c.target.x), static_cast<int>(c.target.y),
                              static_cast<int>(c.target.w), static_cast<int>(c.target.h)};
        SDL_RenderCopy(renderer, c.texture, source, &target);
      }
      break;
    }
  }
}

// Sends just the rows that start inside the clip, found by binary search. This relies on the
// rectangles being sorted by y and one pixel high: for a clip at y 100 of height 20, rows 100 to
// 119 are sent.
void FrameRecord::sendRows(SDL_Renderer* renderer, const DrawCall& c, const SDL_Rect& clip) const {
  const SDL_Rect* rows = &rects_[c.first];
  const SDL_Rect* end = rows + c.count;
  const SDL_Rect* from =
      std::lower_bound(rows, end, clip.y, [](const SDL_Rect& r, int y) { return r.y < y; });
  const SDL_Rect* to = std::lower_bound(from, end, clip.y + clip.h,
                                        [](const SDL_Rect& r, int y) { return r.y < y; });
  if (from == to) return;
  SDL_SetRenderDrawBlendMode(renderer, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
  SDL_RenderFillRects(renderer, from, static_cast<int>(to - from));
}

void FrameRecord::sendTriangles(SDL_Renderer* renderer, const DrawCall& c,
                                const SDL_Rect& clip) const {
  // Pixel centres inside the clip, with a pixel to spare for rounding.
  const float left = static_cast<float>(clip.x) - 1, top = static_cast<float>(clip.y) - 1;
  const float right = static_cast<float>(clip.x + clip.w) + 1;
  const float bottom = static_cast<float>(clip.y + clip.h) + 1;
  // Shared working space, emptied for each call, so its memory is reused.
  clipped_.clear();
  const SDL_Vertex* v = &vertices_[c.first];
  // Goes by whole triangles; one or two vertices left at the end are ignored.
  for (uint32_t i = 0; i + 2 < c.count; i += 3) {
    const SDL_FPoint a = v[i].position, b = v[i + 1].position, d = v[i + 2].position;
    // Tests the triangle's bounding box, so one that only passes near the clip may still be sent.
    // The renderer's clip trims it, and the order needed for blending stays as recorded.
    if (std::max({a.x, b.x, d.x}) < left || std::min({a.x, b.x, d.x}) > right ||
        std::max({a.y, b.y, d.y}) < top || std::min({a.y, b.y, d.y}) > bottom)
      continue;
    clipped_.insert(clipped_.end(), v + i, v + i + 3);
  }
  if (clipped_.empty()) return;
  SDL_SetRenderDrawBlendMode(renderer, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_RenderGeometry(renderer, nullptr, clipped_.data(), static_cast<int>(clipped_.size()), nullptr,
                     0);
}

namespace {

// An underlay's picture of the region, exactly: no blending, no tint.
void copyUnder(SDL_Renderer* renderer, const Underlay& under, const SDL_Rect* region) {
  SDL_SetTextureBlendMode(under.texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(under.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(under.texture, 255);
  // The same rectangle serves as source and target, so the texture must match the frame pixel for
  // pixel. A null region copies all of it.
  SDL_RenderCopy(renderer, under.texture, region, region);
}

}  // namespace

// Draws just the bottom groups, the ones that replay leaves out when an underlay already shows
// them. A count beyond the last group draws them all.
void FrameRecord::replayFirst(SDL_Renderer* renderer, size_t count) const {
  SDL_RenderSetClipRect(renderer, nullptr);
  for (size_t k = 0; k < count && k < groups_.size(); ++k)
    for (uint32_t i = 0; i < groups_[k].callCount; ++i)
      send(renderer, calls_[groups_[k].firstCall + i], nullptr);
}

void FrameRecord::replay(SDL_Renderer* renderer, const Underlay& under) const {
  SDL_RenderSetClipRect(renderer, nullptr);
  if (!under.texture) {
    for (const DrawCall& c : calls_) send(renderer, c, nullptr);
    return;
  }
  copyUnder(renderer, under, nullptr);
  // The picture already holds the first under.groups groups, so drawing goes on above them.
  for (size_t k = under.groups; k < groups_.size(); ++k)
    for (uint32_t i = 0; i < groups_[k].callCount; ++i)
      send(renderer, calls_[groups_[k].firstCall + i], nullptr);
}

// Repaints each region from the bottom up, unchanged groups included, since they share its pixels.
// Outside the regions nothing is drawn, so the target must still hold the frame that changesFrom
// compared with.
void FrameRecord::replay(SDL_Renderer* renderer, const std::vector<SDL_Rect>& regions,
                         const Underlay& under) const {
  const size_t first = under.texture ? under.groups : 0;
  for (const SDL_Rect& region : regions) {
    // A region as large as the frame needs no clip, so the full replay draws it without the tests
    // per group and call.
    if (region.x == 0 && region.y == 0 && region.w >= width_ && region.h >= height_) {
      replay(renderer, under);
      continue;
    }
    SDL_RenderSetClipRect(renderer, &region);
    if (under.texture) copyUnder(renderer, under, &region);
    for (size_t k = first; k < groups_.size(); ++k) {
      const Group& g = groups_[k];
      // The group's bounds rule out all its calls at once; the reach then rules out single calls
      // in a group that meets the region only in part.
      if (g.callCount == 0 || !meet(g.bounds, region)) continue;
      for (uint32_t i = 0; i < g.callCount; ++i) {
        const DrawCall& c = calls_[g.firstCall + i];
        if (!meet(c.reach, region)) continue;
        if (c.kind == DrawCall::Kind::Rects)
          sendRows(renderer, c, region);
        else if (c.kind == DrawCall::Kind::Triangles)
          sendTriangles(renderer, c, region);
        else
          send(renderer, c, &region);
      }
    }
  }
  // The clip stays set on the renderer until changed, and would cut off whatever is drawn next.
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace engine
