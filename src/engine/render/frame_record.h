#pragma once
// A drawn frame kept as the SDL calls that make it, in groups (one per
// drawable, canvas part or overlay), so that the next frame can be compared
// with it piece by piece: only where a group changed, appeared, went or moved
// in the drawing order is the frame painted again, clipped to those regions,
// and a frame in which nothing changed is not painted at all. The pixels come
// out as a fresh drawing's: the same calls, in the same order, over the same
// background.
#include <SDL_render.h>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

struct DrawCall {
  enum class Kind : uint8_t { Clear, Triangles, Rects, Copy };
  Kind kind = Kind::Clear;
  bool blend = false;
  bool turned = false;  // a copy turned by degrees round pivot
  SDL_Color color{};    // clear, rects; a copy's colour and alpha modulation
  uint32_t first = 0;   // into the record's vertices or rects
  uint32_t count = 0;
  SDL_Texture* texture = nullptr;
  uint32_t textureVersion = 0;  // a texture painted again is another picture
  SDL_Rect source{};            // empty w: the whole texture
  SDL_FRect target{};
  float degrees = 0;
  SDL_FPoint pivot{};
  SDL_Rect reach{};  // pixels the call may touch
};

// What a sprite's drawing depends on: the same look at the same frame size
// draws the same calls.
struct SpriteLook {
  const void* art = nullptr;
  float a = 0, b = 0, c = 0, d = 0, tx = 0, ty = 0;  // art to screen
  float r = 0, g = 0, bl = 0, al = 0;                // tint
  bool operator==(const SpriteLook&) const = default;
};

// A picture of the first groups of a frame, kept between frames while they
// stay the same: a region painted again starts from a copy of it instead of
// those groups' calls.
struct Underlay {
  SDL_Texture* texture = nullptr;
  size_t groups = 0;
};

class FrameRecord {
 public:
  void clear(int width, int height);
  // Later calls belong to the group of key (a drawable, a canvas part...).
  void beginGroup(const void* key);

  void clearTo(SDL_Color colour);
  void triangles(const SDL_Vertex* vertices, int count, bool blend);
  // Rows one pixel high, in order from the top, as the painter fills shapes.
  void rects(const SDL_Rect* rects, int count, SDL_Color colour, bool blend);
  void copy(SDL_Texture* texture, uint32_t version, const SDL_Rect* source, const SDL_FRect& target,
            SDL_Color modulation, float degrees = 0, SDL_FPoint pivot = {});

  // The current group is a sprite's of that look: when before holds the same
  // key with the same look at the same size, its calls are taken over (true)
  // and the sprite need not be drawn again.
  bool repeat(const FrameRecord& before, const SpriteLook& look);

  // Where this frame differs from before (the frame last drawn from a
  // record): whole when the sizes differ. Fewer than a few rectangles are
  // merged into their bounds; an empty list means nothing changed. With
  // samePrefix, also how many groups from the first are before's own, in
  // the same places with the same calls.
  void changesFrom(const FrameRecord& before, std::vector<SDL_Rect>& out,
                   size_t* samePrefix = nullptr) const;

  // Sends the calls to the renderer: every call, or (clipped to each of
  // regions) the calls of the groups that reach into it.
  void replay(SDL_Renderer* renderer, const Underlay& under = {}) const;
  void replay(SDL_Renderer* renderer, const std::vector<SDL_Rect>& regions,
              const Underlay& under = {}) const;
  // Sends the calls of the first count groups, unclipped (an underlay's picture).
  void replayFirst(SDL_Renderer* renderer, size_t count) const;
  size_t groupCount() const { return groups_.size(); }

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  struct Group {
    const void* key;
    uint32_t firstCall, callCount;
    SDL_Rect bounds;  // pixels the group may touch, clipped to the frame
    int look = -1;    // into looks_, for a sprite's group
    SDL_Rect cover;   // pixels it paints whatever lies under them (an opaque fill)
  };
  // A group kept from before whose cover hides what changed under it.
  struct Cover {
    uint32_t now, then;  // its places in this frame and before
    SDL_Rect pixels;
  };
  // The group of key, or nullptr (also for a key drawn twice).
  const Group* find(const void* key) const;
  void add(const DrawCall& call, const SDL_Rect& reach);
  bool sameGroup(const Group& a, const FrameRecord& other, const Group& b) const;
  void send(SDL_Renderer* renderer, const DrawCall& call, const SDL_Rect* clip) const;
  // The rows of a fill (one pixel high, top to bottom) that reach into clip.
  void sendRows(SDL_Renderer* renderer, const DrawCall& call, const SDL_Rect& clip) const;
  // The triangles of a call that reach into clip: SDL sets up every
  // triangle it is given, however little of it the clip leaves.
  void sendTriangles(SDL_Renderer* renderer, const DrawCall& call, const SDL_Rect& clip) const;

  int width_ = 0, height_ = 0;
  std::vector<DrawCall> calls_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<SDL_Rect> rects_;
  std::vector<Group> groups_;
  std::vector<SpriteLook> looks_;
  // (key, group) by key, made when first asked for after a clear.
  mutable std::vector<std::pair<const void*, uint32_t>> index_;
  mutable bool indexed_ = false;
  // changesFrom's, kept for their room.
  mutable std::vector<bool> kept_, same_;
  mutable std::vector<uint32_t> was_;
  mutable std::vector<Cover> covers_;
  mutable std::vector<SDL_Vertex> clipped_;  // sendTriangles' room
};

}  // namespace engine
