/*
 * Turns a world into pixels in two stages: draw() has the painter record drawables, canvases and
 * overlay into frame_, then compares that with shownFrame_ and replays what must be painted.
 * changes_ carries the result on to present(), which sends it to the window. The two records swap
 * roles after each draw, and shown_ says whether the older one still matches the target.
 * Rebuilding the SDL renderer goes through release(), which drops everything made with it and so
 * forces a whole repaint.
 */
#include "engine/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/draw_pose.h"
#include "engine/render/drawable.h"
#include "engine/render/painter.h"
#include "engine/render/scene_walk.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/static_layer.h"

namespace engine {

namespace {

// Call it right after the SDL call that failed, since later SDL calls may replace the error text
// it appends.
[[noreturn]] void sdlFailure(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

Renderer::Renderer(SDL_Window* window, const ArtCatalogue& art, bool software, bool vsync)
    : art_(art), window_(window) {
  // The hint has to be set before createOnWindowSurface() asks for the window's surface, because
  // SDL consults it when making one. vsync plays no part on this path.
  if (software) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    createOnWindowSurface();
    return;
  }
  Uint32 flags = SDL_RENDERER_ACCELERATED;
  if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
  renderer_ = SDL_CreateRenderer(window, -1, flags);
  if (!renderer_) sdlFailure("cannot create a renderer for the window");
  painter_ = std::make_unique<Painter>(renderer_, art_);
  scenery_ = std::make_unique<StaticLayer>(renderer_, frameFormat());
}

void Renderer::createOnWindowSurface() {
  // Drawn straight into the window's own surface, which keeps its pixels
  // from frame to frame, and sent to the display a region at a time.
  surface_ = nullptr;
  windowSurface_ = SDL_GetWindowSurface(window_);
  if (!windowSurface_) sdlFailure("cannot get the window's surface");
  renderer_ = SDL_CreateSoftwareRenderer(windowSurface_);
  if (!renderer_) sdlFailure("cannot create a software renderer for the window");
  keepsPicture_ = true;
  painter_ = std::make_unique<Painter>(renderer_, art_);
  scenery_ = std::make_unique<StaticLayer>(renderer_, frameFormat());
}

void Renderer::followWindowSize() {
  if (!windowSurface_) return;
  int w = 0, h = 0;
  SDL_GetWindowSizeInPixels(window_, &w, &h);
  if (w == windowSurface_->w && h == windowSurface_->h) return;
  release();  // before SDL frees the surface the renderer draws into
  createOnWindowSurface();
}

Renderer::Renderer(int width, int height, const ArtCatalogue& art) : art_(art) {
  createOffscreen(width, height);
}

Renderer::~Renderer() {
  release();
}

// Order matters: textures and their owners go before the renderer, and the renderer before the
// surface it draws into. The window's surface is only forgotten, as SDL owns it. References from
// painter() and pointers from sdl() are dead afterwards.
void Renderer::release() {
  painter_.reset();  // its text textures belong to the renderer, as does the scenery's
  scenery_.reset();
  if (keptFrame_) SDL_DestroyTexture(keptFrame_);
  keptFrame_ = nullptr;
  if (underlay_) SDL_DestroyTexture(underlay_);
  underlay_ = nullptr;
  underGroups_ = 0;
  keptCurrent_ = false;
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  renderer_ = nullptr;
  surface_ = nullptr;
  windowSurface_ = nullptr;
  shown_ = false;  // the record names textures that went with the renderer
}

void Renderer::createOffscreen(int width, int height) {
  // Sizes below 1 are raised to 1, so resize(0, -5) gives a 1 x 1 surface.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                            SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) sdlFailure("cannot create an offscreen surface");
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) sdlFailure("cannot create a software renderer");
  keepsPicture_ = true;
  painter_ = std::make_unique<Painter>(renderer_, art_);
  scenery_ = std::make_unique<StaticLayer>(renderer_, frameFormat());
}

void Renderer::resize(int width, int height) {
  if (!offscreen()) return;
  release();
  createOffscreen(width, height);
}

uint32_t Renderer::frameFormat() const {
  if (windowSurface_) return windowSurface_->format->format;
  if (surface_) return surface_->format->format;
  return SDL_PIXELFORMAT_ARGB8888;
}

Vec2 Renderer::screenSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void Renderer::draw(World& world, const std::function<void()>& overlay) {
  // Comes first because it may replace the renderer and painter_, which the lines below take hold
  // of.
  followWindowSize();
  Vec2 screen = screenSize();
  Painter& painter = *painter_;
  frame_.clear(static_cast<int>(screen.x), static_cast<int>(screen.y));
  painter.record(&frame_);
  painter.begin(screen, &world.log());

  Camera* camera = Camera::findMain(world);
  Color bg = camera ? camera->background : kBackdrop;
  if (camera) {
    View view{camera->worldToScreen(screen), camera->pixelsPerUnit(screen), screen,
              interpolationAlpha(world)};
    queue_.clear();
    forEachLive<Drawable>(world, [&](Drawable& d) {
      queue_.push_back({&d, d.drawOrder(), d.object().position().z});
    });
    // Lower order is drawn first and, within one order, larger z first, so it ends up behind:
    // (order 0, z 5), (0, 1), (1, 9) is already sorted. Stable sorting leaves ties in the order
    // the walk found them, so they don't trade places at the sort's whim.
    std::stable_sort(queue_.begin(), queue_.end(), [](const Queued& a, const Queued& b) {
      return a.order != b.order ? a.order < b.order : a.z > b.z;
    });
    drawables_.clear();
    for (const Queued& q : queue_) drawables_.push_back(q.drawable);
    // The scenery clears the frame and comes from its texture when it can.
    painter.group(scenery_.get());
    // The scenery has dealt with the drawables before index first; drawing them again below would
    // paint them twice.
    const size_t first = scenery_->draw(drawables_, world, painter, view, bg);
    for (size_t i = first; i < drawables_.size(); ++i) {
      painter.group(drawables_[i]);
      if (repeatSprite(*drawables_[i], view)) continue;
      world.guarded(*drawables_[i], [&] { drawables_[i]->draw(painter, view); });
    }
  } else {
    painter.clear(bg);
  }
  // Canvases are laid out from the screen size alone, so they appear even when no camera was
  // found.
  for (const PlacedPart& p : layoutCanvases(world, screen)) {
    painter.group(p.part);
    world.guarded(*p.part, [&] { p.part->paint(painter, p.rect, p.scale); });
  }
  if (overlay) {
    painter.group(&overlay);
    overlay();
  }
  painter.end();
  // Flushes before it lets go of frame_, so the last queued triangles are in the record when it is
  // compared.
  painter.record(nullptr);

  const SDL_Rect whole{0, 0, frame_.width(), frame_.height()};
  size_t samePrefix = 0;
  // Without a frame known to be shown there is nothing to compare with, so the whole frame counts
  // as one change.
  if (shown_)
    frame_.changesFrom(shownFrame_, changes_, &samePrefix);
  else
    changes_.assign(1, whole);
  keepUnderlay(samePrefix);
  const Underlay under = underGroups_ > 0 ? Underlay{underlay_, underGroups_} : Underlay{};
  if (changes_.empty()) {
    // Nothing to paint: the target (or the window) shows this frame already.
  } else if (keepsPicture_) {
    frame_.replay(renderer_, changes_, under);
  } else if (paintedShare() < 1 && useKeptFrame(whole)) {
    // An accelerated window forgets its pixels at each present: a frame that
    // changed in parts is kept in a texture of its own, painted where it
    // changed and copied whole.
    SDL_SetRenderTarget(renderer_, keptFrame_);
    // A kept frame goes out of date when a later frame is painted straight into the window. It is
    // then painted whole once before partial changes suffice again.
    frame_.replay(renderer_, keptCurrent_ ? changes_ : std::vector<SDL_Rect>{whole}, under);
    keptCurrent_ = true;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, keptFrame_, nullptr, nullptr);
  } else {
    // Changed all over (a camera that moves): painted straight into the window.
    changes_.assign(1, whole);
    frame_.replay(renderer_, changes_, under);
    keptCurrent_ = false;
  }
  underUsed_ = changes_.empty() ? 0 : under.groups;
  std::swap(frame_, shownFrame_);
  shown_ = true;
}

void Renderer::keepUnderlay(size_t samePrefix) {
  // samePrefix is only known against a frame shown; a group under the
  // picture that changed makes it another picture.
  if (!shown_ || samePrefix < underGroups_) underGroups_ = 0;
  // A frame without changes leaves the count below alone, so a pause does not break a run of
  // frames that change from the same group.
  if (!shown_ || changes_.empty()) return;
  // A new prefix sets the count to 0 and each repeat adds one, up to 3: if changes start at group
  // 5 for four frames, it goes 0, 1, 2, 3 and the fourth paints the picture.
  steadyPrefix_ = samePrefix == lastPrefix_ ? std::min(steadyPrefix_ + 1, kSteadyUnderlay) : 0;
  lastPrefix_ = samePrefix;
  if (samePrefix <= underGroups_ || steadyPrefix_ < kSteadyUnderlay) return;
  // The changes have begun at the same group for a few frames (an animated
  // button over a still page): what lies under them is painted once.
  const int w = frame_.width(), h = frame_.height();
  if (underlay_ && (underSize_.x != w || underSize_.y != h)) {
    SDL_DestroyTexture(underlay_);
    underlay_ = nullptr;
  }
  if (!underlay_) {
    underlay_ = SDL_CreateTexture(renderer_, frameFormat(), SDL_TEXTUREACCESS_TARGET, w, h);
    if (!underlay_) return;
    underSize_ = {static_cast<float>(w), static_cast<float>(h)};
  }
  // draw() replays into the current target after this, so it has to be put back.
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, underlay_);
  frame_.replayFirst(renderer_, samePrefix);
  SDL_SetRenderTarget(renderer_, target);
  underGroups_ = samePrefix;
}

// False means the sprite must draw itself: it is another type (even a subclass, which may draw
// differently), no frame is shown to copy from, its art is not found, or frame_ could not repeat
// the look.
bool Renderer::repeatSprite(Drawable& d, const View& view) {
  // Only a plain sprite: what its drawing depends on is all in its look.
  if (typeid(d) != typeid(SpriteRenderer) || !shown_) return false;
  auto& s = static_cast<SpriteRenderer&>(d);
  Affine m = view.worldToScreen * drawTransform(s.object(), view.alpha);
  // Multiplied on the right, so the mirroring happens in the sprite's own space, before it is
  // turned and placed.
  if (s.flipX) m = m * Affine::scaling({-1, 1});
  const Art* art = s.art.id.empty() ? nullptr : art_.find(s.art.id);
  if (!art) return false;
  const SpriteLook look{art,  m.a,       m.b,       m.c,       m.d,      m.tx,
                        m.ty, s.color.r, s.color.g, s.color.b, s.color.a};
  return frame_.repeat(shownFrame_, look);
}

bool Renderer::useKeptFrame(const SDL_Rect& whole) {
  if (keptFrame_ && (keptSize_.x != whole.w || keptSize_.y != whole.h)) {
    SDL_DestroyTexture(keptFrame_);
    keptFrame_ = nullptr;
  }
  if (!keptFrame_) {
    keptFrame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   whole.w, whole.h);
    if (!keptFrame_) return false;
    SDL_SetTextureBlendMode(keptFrame_, SDL_BLENDMODE_NONE);
    keptSize_ = {static_cast<float>(whole.w), static_cast<float>(whole.h)};
    keptCurrent_ = false;  // a new texture holds nothing yet
  }
  return true;
}

// A 128 x 72 change in a 1280 x 720 frame gives 0.01. Overlapping regions count twice, and the
// floor of 1 avoids dividing by zero when the output has no size.
double Renderer::paintedShare() const {
  double area = 0;
  for (const SDL_Rect& r : changes_) area += static_cast<double>(r.w) * r.h;
  const Vec2 size = screenSize();
  return area / std::max(1.0, static_cast<double>(size.x) * size.y);
}

// Works from the changes_ of the last draw(). A software window is sent just those rectangles,
// since its surface and the display already agree elsewhere.
void Renderer::present() {
  if (offscreen() || changes_.empty()) return;
  if (windowSurface_) {
    SDL_UpdateWindowSurfaceRects(window_, changes_.data(), static_cast<int>(changes_.size()));
    return;
  }
  SDL_RenderPresent(renderer_);
}

Color Renderer::pixel(int x, int y) const {
  // Starts as zeros, so a pixel the read does not fill comes back as transparent black.
  Uint8 rgba[4] = {0, 0, 0, 0};
  SDL_Rect r{x, y, 1, 1};
  SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, rgba, 4);
  return {rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, rgba[3] / 255.0f};
}

bool Renderer::screenshot(const std::string& path, std::string* error) const {
  Vec2 size = screenSize();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(size.x), static_cast<int>(size.y), 24, SDL_PIXELFORMAT_RGB24);
  bool ok = shot &&
            SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels,
                                 shot->pitch) == 0 &&
            IMG_SavePNG(shot, path.c_str()) == 0;
  // The message is built before the surface is freed, while SDL's error text still belongs to the
  // step that failed; the && chain stops at that step.
  if (!ok && error) *error = "cannot write the screenshot " + path + ": " + SDL_GetError();
  if (shot) SDL_FreeSurface(shot);
  return ok;
}

}  // namespace engine
