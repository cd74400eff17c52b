#pragma once
// A drawn frame kept as the SDL calls that make it, in groups (one per
// drawable, canvas part or overlay), so that the next frame can be compared
// with it piece by piece: only where a group changed, appeared, went or moved
// in the drawing order is the frame painted again, clipped to those regions,
// and a frame in which nothing changed is not painted at all. The pixels come
// out as a fresh drawing's: the same calls, in the same order, over the same
// background.
#include <SDL_render.h>

#include <cstdint>
#include <unordered_map>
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
};

class FrameRecord {
 public:
  void clear(int width, int height);
  // Later calls belong to the group of key (a drawable, a canvas part...).
  void beginGroup(const void* key);

  void clearTo(SDL_Color colour);
  void triangles(const SDL_Vertex* vertices, int count, bool blend);
  void rects(const SDL_Rect* rects, int count, SDL_Color colour, bool blend);
  void copy(SDL_Texture* texture, uint32_t version, const SDL_Rect* source, const SDL_FRect& target,
            SDL_Color modulation, float degrees = 0, SDL_FPoint pivot = {});

  // Where this frame differs from before (the frame last drawn from a
  // record): whole when the sizes differ. Fewer than a few rectangles are
  // merged into their bounds; an empty list means nothing changed.
  void changesFrom(const FrameRecord& before, std::vector<SDL_Rect>& out) const;
  // Sends the calls to the renderer: every call, or (clipped to each of
  // regions) the calls of the groups that reach into it.
  void replay(SDL_Renderer* renderer) const;
  void replay(SDL_Renderer* renderer, const std::vector<SDL_Rect>& regions) const;

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  struct Group {
    const void* key;
    uint32_t firstCall, callCount;
    SDL_Rect bounds;  // pixels the group may touch, clipped to the frame
  };
  void add(const DrawCall& call, const SDL_Rect& reach);
  bool sameGroup(const Group& a, const FrameRecord& other, const Group& b) const;
  void send(SDL_Renderer* renderer, const DrawCall& call, const SDL_Rect* clip) const;

  int width_ = 0, height_ = 0;
  std::vector<DrawCall> calls_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<SDL_Rect> rects_;
  std::vector<Group> groups_;
  mutable std::unordered_map<const void*, uint32_t> index_;  // key to group, for changesFrom
};

}  // namespace engine
