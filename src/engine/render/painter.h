#pragma once
// Everything on screen is triangles in screen pixels (y down) plus text
// textures. The painter batches triangles into as few SDL_RenderGeometry calls
// as drawing order allows: a batch ends at text and where opaque and
// translucent shapes alternate (opaque batches skip blending, which the
// software renderer does much faster).
#include <SDL_render.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/affine.h"
#include "engine/render/art.h"
#include "engine/render/frame_record.h"
#include "engine/render/paint_watch.h"
#include "engine/render/text_cache.h"

namespace engine {

class Log;

class Painter {
 public:
  Painter(SDL_Renderer* renderer, const ArtCatalogue& art);
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Called by the renderer around each frame.
  void begin(Vec2 screenSize, Log* log);
  void end();

  Vec2 screenSize() const { return screen_; }
  const ArtCatalogue& catalogue() const { return art_; }
  // False when a circle of that radius (pixels) around centre is off screen.
  bool onScreen(Vec2 centre, float radius) const;

  // The art of that id, or nullptr (logged once per id) when the catalogue has none.
  const Art* lookup(std::string_view id);
  // Art mapped to the screen by toScreen, each shape's colour times tint.
  // An id not in the catalogue draws nothing and is logged once.
  bool art(std::string_view id, const Affine& toScreen, Color tint);
  void art(const Art& art, const Affine& toScreen, Color tint);
  // A thick polyline with round caps and joins; points and width are in the
  // units toScreen maps from.
  void line(const std::vector<Vec2>& points, float width, const Affine& toScreen, Color color,
            bool closed = false);
  void disc(Vec2 centre, float radius, const Affine& toScreen, Color color);
  // Text whose anchor (left end, centre or right end by style.align, at
  // half height) sits at a screen point, turned counter-clockwise by degrees.
  void text(std::string_view text, const TextStyle& style, Vec2 anchor, float degrees, Color color);

  // The whole frame filled with an opaque colour.
  void clear(Color colour);
  // A texture's source rectangle (null: all of it) over the whole frame,
  // unblended; version tells one painting of the texture from the next.
  void copyFrame(SDL_Texture* texture, uint32_t version, const SDL_Rect* source);

  // Sends the pending triangles on.
  void flush();
  TextCache& textCache() { return text_; }

  // While a record is set, what the painter draws goes into it instead of
  // to SDL, in groups: group(key) starts the group of the piece drawn next.
  void record(FrameRecord* record) {
    flush();
    record_ = record;
  }
  FrameRecord* recording() const { return record_; }
  void group(const void* key) {
    flush();
    group_ = key;
    if (record_) record_->beginGroup(key);
  }
  // While set, every text and opaque convex shape drawn is noted in watch.
  void watch(PaintWatch* watch) { watch_ = watch; }

 private:
  void useBlending(bool translucent);
  int vertex(Vec2 p, SDL_Color c);
  void triangle(int a, int b, int c);
  // A convex outline as a strip of triangles that zig-zags down from its
  // top point: the software rasterizer scans each triangle's bounding box,
  // and these bands waste less of it than a fan of slivers.
  void convex(const std::vector<Vec2>& ring, SDL_Color c);
  // A large convex outline as one filled rectangle per pixel row: the
  // software renderer fills rectangles several times faster than triangles.
  void convexRows(const std::vector<Vec2>& ring, SDL_Color c, float top, float bottom);
  // The ring between two radii round centre (a disc when inner is 0), as
  // toScreen maps it (an ellipse, turned or not), in rows of pixels.
  void ellipse(Vec2 centre, float outer, float inner, const Affine& toScreen, SDL_Color c);
  // Sends rows_ as filled rectangles, after the triangles queued before them.
  void fillRows(SDL_Color c, bool blend);
  // A segment with round ends (both ends meet at a polyline's corner).
  void capsule(Vec2 a, Vec2 b, float halfWidth, SDL_Color c);
  void halfDisc(Vec2 centre, float halfWidth, float fromRadians, SDL_Color c);
  void fill(const Shape& s, const Affine& m, Color tint);
  void watchPicture(const Art& a, const Affine& m);
  void outline(const Shape& s, const Affine& m, Color tint);
  std::vector<Vec2>& circlePoints(Vec2 centre, float radius, const Affine& m);

  SDL_Renderer* renderer_;
  const ArtCatalogue& art_;
  TextCache text_;
  Vec2 screen_;
  Log* log_ = nullptr;
  std::set<std::string, std::less<>> reportedMissing_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<SDL_Vertex> unshared_;  // what flush sends: three vertices per triangle
  std::vector<Vec2> scratch_;
  std::vector<Vec2> ring_;
  std::vector<SDL_Rect> rows_;  // what the row fills send
  bool blended_ = false;
  FrameRecord* record_ = nullptr;
  PaintWatch* watch_ = nullptr;
  const void* group_ = nullptr;
};

}  // namespace engine
