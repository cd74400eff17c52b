#pragma once
// Draws a World: the backdrop colour of the main camera, every live drawable
// (sprites, labels, lines, particles) by order then depth as that camera sees
// it, then the canvases on top. It draws into a window or offscreen into a
// surface through a software renderer, which needs no display (tests,
// headless screenshots); both go through the same drawing code.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Window SDL_Window;
typedef struct SDL_Surface SDL_Surface;

namespace engine {

class ArtCatalogue;
class Drawable;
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

  // Draws a frame; does not present it.
  void draw(World& world);
  // Shows the frame in the window; the frame's pixels are undefined after.
  void present();
  // The drawn frame's colour at a pixel, and a PNG of the whole frame. Both
  // read the frame back, so call them after draw() and before present().
  Color pixel(int x, int y) const;
  bool screenshot(const std::string& path, std::string* error = nullptr) const;

  SDL_Renderer* sdl() const { return renderer_; }
  Painter& painter() { return *painter_; }

 private:
  void createOffscreen(int width, int height);
  void release();

  struct Queued {
    Drawable* drawable;
    int order;
    float z;
  };

  const ArtCatalogue& art_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Painter> painter_;
  std::unique_ptr<StaticLayer> scenery_;
  std::vector<Queued> queue_;  // kept from frame to frame, as is their room
  std::vector<Drawable*> drawables_;
};

}  // namespace engine
