#pragma once
// The scenery drawn first and left alone (a backdrop's hills, an arena's
// walls) painted once into a texture twice the screen's size round the view
// and copied onto each frame: the software renderer fills a copied picture
// many times faster than the same large polygons again. The layer is the
// run of sprites at the start of the drawing order whose objects no body
// drives; it is painted again when one of them moves or changes, when the
// camera zooms or turns, or when the view leaves the texture.
#include <SDL_render.h>

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/drawable.h"

namespace engine {

class Painter;
class SpriteRenderer;
class World;

// Fills the renderer's target with colour, opaque: the frame's background.
void clearTo(SDL_Renderer* renderer, Color colour);

class StaticLayer {
 public:
  // format: the pixels of the frame it is copied into, so that the copy is a
  // plain one (a software window's surface has no alpha: from a texture with
  // alpha every pixel would be converted).
  StaticLayer(SDL_Renderer* renderer, Uint32 format) : renderer_(renderer), format_(format) {}
  StaticLayer(const StaticLayer&) = delete;
  StaticLayer& operator=(const StaticLayer&) = delete;
  ~StaticLayer();

  // Clears the frame to background and draws the layer's part of queue (the
  // drawables in drawing order); returns how many of them it drew.
  size_t draw(const std::vector<Drawable*>& queue, World& world, Painter& painter, const View& view,
              Color background);

 private:
  // What a layer sprite looks like: a change paints the texture again.
  struct Look {
    const SpriteRenderer* sprite;
    unsigned version;
    std::string art;
    Color color;
    bool flipX;
    bool operator==(const Look&) const = default;
  };
  bool sameLooks(const std::vector<Drawable*>& queue, size_t count) const;
  void paint(const std::vector<Drawable*>& queue, size_t count, World& world, Painter& painter,
             const View& view, Color background);
  bool copy(const View& view, Painter& painter);

  SDL_Renderer* renderer_;
  Uint32 format_;
  SDL_Texture* texture_ = nullptr;
  Vec2 size_;             // pixels
  bool painted_ = false;  // the texture shows the layer as looks_ has it
  Affine paintedView_;    // the view's world-to-screen when it was painted
  Vec2 margin_;           // pixels of texture left and above the view then
  Color background_{};
  std::vector<Look> looks_;
  int steadyFrames_ = 0;  // frames the layer has looked the same, up to kSteady
  uint32_t version_ = 0;  // paintings of the texture so far
};

}  // namespace engine
