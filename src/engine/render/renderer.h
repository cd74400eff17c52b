#pragma once
// Draws a World: the backdrop colour of the main camera, every live drawable
// (sprites, labels, lines, particles) by order then depth as that camera sees
// it, then the canvases on top. It draws into a window or offscreen into a
// surface through a software renderer, which needs no display (tests,
// headless screenshots); both go through the same drawing code.
//
// Each frame is recorded first (FrameRecord) and compared with the last one:
// a frame that looks the same is neither painted nor presented, and where
// the picture is kept between frames (offscreen, and a software window,
// which draws into the window's own surface) only the changed regions are
// painted again and sent to the display.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/frame_record.h"

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Window SDL_Window;
typedef struct SDL_Surface SDL_Surface;
typedef struct SDL_Texture SDL_Texture;

namespace engine {

class ArtCatalogue;
class Drawable;
struct View;
class Painter;
class StaticLayer;
class World;

class Renderer {
 public:
  // Into a window. software picks SDL's software renderer (and turns off
  // framebuffer acceleration, which is several times faster there).
  Renderer(SDL_Window* window, const ArtCatalogue& art, bool software = false, bool vsync = true);
  // Offscreen into a width x height surface.
  Renderer(int width, int height, const ArtCatalogue& art);
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  // Offscreen only: a new surface of that size (a window follows its window).
  void resize(int width, int height);
  Vec2 screenSize() const;
  bool offscreen() const { return surface_ != nullptr; }

  // Draws a frame, then overlay over it (painted through painter(), which
  // records it with the rest); does not present it.
  void draw(World& world, const std::function<void()>& overlay = {});
  // Whether the last draw changed any pixel of the frame shown before, and
  // what share of the frame it painted again (1: all of it).
  bool changed() const { return !changes_.empty(); }
  double paintedShare() const;
  // How many of the last frame's groups its changed regions took from the
  // kept picture of what lies under them (0: none).
  size_t underlayGroups() const { return underUsed_; }
  // The next frame is painted and presented whole (the window was exposed,
  // or its pixels are needed).
  void invalidate() { shown_ = false; }
  // Shows the frame's changes in the window; an accelerated window's pixels
  // are undefined after.
  void present();
  // The drawn frame's colour at a pixel, and a PNG of the whole frame. Both
  // read the frame back, so call them after draw() and before present().
  Color pixel(int x, int y) const;
  bool screenshot(const std::string& path, std::string* error = nullptr) const;

  SDL_Renderer* sdl() const { return renderer_; }
  Painter& painter() { return *painter_; }

 private:
  void createOffscreen(int width, int height);
  void createOnWindowSurface();
  void release();
  // The pixel format of what the frame is drawn into: the layers kept for
  // copying into it are made in it.
  uint32_t frameFormat() const;
  // A software window's surface goes when its window changes size.
  void followWindowSize();
  // Takes a sprite's calls over from the frame shown when it looks as it did then.
  bool repeatSprite(Drawable& d, const View& view);
  // Keeps underlay_ a picture of the frame's first groups while they stay
  // as they were, and paints it when the changes keep starting at one group.
  void keepUnderlay(size_t samePrefix);
  // Makes keptFrame_ the frame's size (a new one is not current); false when
  // the renderer has no such texture.
  bool useKeptFrame(const SDL_Rect& whole);

  struct Queued {
    Drawable* drawable;
    int order;
    float z;
  };

  const ArtCatalogue& art_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;        // offscreen: ours
  SDL_Surface* windowSurface_ = nullptr;  // a software window's: SDL's
  SDL_Renderer* renderer_ = nullptr;
  bool keepsPicture_ = false;         // the target holds the last frame until painted over
  SDL_Texture* keptFrame_ = nullptr;  // else the frame is kept here (accelerated)
  bool keptCurrent_ = false;          // keptFrame_ shows shownFrame_
  Vec2 keptSize_;
  // The first underGroups_ groups of the frame shown, painted (0: none).
  static constexpr int kSteadyUnderlay = 3;  // frames the changes must begin at one group
  SDL_Texture* underlay_ = nullptr;
  size_t underGroups_ = 0;
  Vec2 underSize_;
  size_t lastPrefix_ = 0;
  int steadyPrefix_ = 0;
  size_t underUsed_ = 0;
  FrameRecord frame_, shownFrame_;
  bool shown_ = false;  // shownFrame_ is what the target (or window) shows
  std::vector<SDL_Rect> changes_;
  std::unique_ptr<Painter> painter_;
  std::unique_ptr<StaticLayer> scenery_;
  std::vector<Queued> queue_;  // kept from frame to frame, as is their room
  std::vector<Drawable*> drawables_;
};

}  // namespace engine
