/*
 * Decides each frame whether the leading run of sprites comes from a texture or is left to the
 * caller to draw. draw() compares the run with the looks stored at the last change and counts the
 * frames without one. Once the layer is steady it tries copy(), and if that refuses, paint() and
 * then copy() again. A return of 0 means the frame was only cleared, so drawing starts from the
 * front of the queue.
 */
#include "engine/render/static_layer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

namespace {

// Frames a layer must look the same before it is painted into the texture:
// scenery that keeps changing is drawn as it is.
constexpr int kSteady = 2;

// Null ends the layer's run, at the first drawable that is no sprite or whose object has a valid
// bodyPose.
const SpriteRenderer* layerSprite(Drawable& d) {
  auto* s = componentAs<SpriteRenderer>(d);
  return s && !s->object().bodyPose.valid ? s : nullptr;
}

// Clamped before scaling so that no channel wraps, then rounded to nearest: 0.5 becomes 127.5 +
// 0.5, which is 128.
Uint8 byte(float v) {
  return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
}

}  // namespace

void clearTo(SDL_Renderer* renderer, Color colour) {
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, byte(colour.r), byte(colour.g), byte(colour.b), 255);
  SDL_RenderClear(renderer);
}

StaticLayer::~StaticLayer() {
  if (texture_) SDL_DestroyTexture(texture_);
}

bool StaticLayer::sameLooks(const std::vector<Drawable*>& queue, size_t count) const {
  if (count != looks_.size()) return false;
  for (size_t i = 0; i < count; ++i) {
    const Look& l = looks_[i];
    // The cast holds because draw() counts only entries that layerSprite() accepted.
    const auto* s = static_cast<const SpriteRenderer*>(queue[i]);
    if (l.sprite != s || l.version != s->object().transformVersion() || l.art != s->art.id ||
        !(l.color == s->color) || l.flipX != s->flipX)
      return false;
  }
  return true;
}

size_t StaticLayer::draw(const std::vector<Drawable*>& queue, World& world, Painter& painter,
                         const View& view, Color background) {
  size_t count = 0;
  while (count < queue.size() && layerSprite(*queue[count])) ++count;
  const bool same = sameLooks(queue, count) && background == background_;
  // A change restarts the count at 0, so painting waits for the second unchanged frame after it.
  steadyFrames_ = same ? std::min(steadyFrames_ + 1, kSteady) : 0;
  if (!same) {
    looks_.clear();
    for (size_t i = 0; i < count; ++i) {
      const auto* s = static_cast<const SpriteRenderer*>(queue[i]);
      looks_.push_back({s, s->object().transformVersion(), s->art.id, s->color, s->flipX});
    }
    background_ = background;
    painted_ = false;
  }
  if (count > 0 && steadyFrames_ >= kSteady) {
    // The copied piece fills the whole screen, background included, so no clear is needed before
    // returning.
    if (painted_ && copy(view, painter)) return count;
    paint(queue, count, world, painter, view, background);
    if (copy(view, painter)) return count;
  }
  painter.clear(background);
  return 0;
}

void StaticLayer::paint(const std::vector<Drawable*>& queue, size_t count, World& world,
                        Painter& painter, const View& view, Color background) {
  const Vec2 screen = view.screen;
  const Vec2 size{2 * screen.x, 2 * screen.y};
  if (!texture_ || size.x != size_.x || size.y != size_.y) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET,
                                 static_cast<int>(size.x), static_cast<int>(size.y));
    if (!texture_) return;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    size_ = size;
  }
  margin_ = {std::round(screen.x / 2), std::round(screen.y / 2)};
  paintedView_ = view.worldToScreen;
  painted_ = true;
  ++version_;
  // Painted at once into the texture, whatever the frame is being drawn into.
  FrameRecord* record = painter.recording();
  painter.record(nullptr);
  View shifted = view;
  shifted.worldToScreen = Affine::translation(margin_) * view.worldToScreen;
  shifted.screen = size;
  SDL_SetRenderTarget(renderer_, texture_);
  clearTo(renderer_, background);
  painter.begin(size, &world.log());
  for (size_t i = 0; i < count; ++i)
    world.guarded(*queue[i], [&] { queue[i]->draw(painter, shifted); });
  // What the painter still holds has to reach the texture before the target changes.
  painter.flush();
  SDL_SetRenderTarget(renderer_, nullptr);
  painter.begin(screen, &world.log());
  painter.record(record);
}

bool StaticLayer::copy(const View& view, Painter& painter) {
  const Affine& now = view.worldToScreen;
  // Only a camera that slid keeps the picture: a zoom or a turn paints it again.
  const Affine& then = paintedView_;
  if (now.a != then.a || now.b != then.b || now.c != then.c || now.d != then.d) return false;
  // A slide of the view moves the piece the other way: on a screen 1280 pixels wide the margin is
  // 640, so tx grown by 100 starts the copy at 540. Past 640 either way the piece would leave the
  // 2560 pixel texture, and draw() paints anew.
  const float x = std::round(margin_.x - (now.tx - then.tx));
  const float y = std::round(margin_.y - (now.ty - then.ty));
  if (x < 0 || y < 0 || x + view.screen.x > size_.x || y + view.screen.y > size_.y) return false;
  const SDL_Rect from{static_cast<int>(x), static_cast<int>(y), static_cast<int>(view.screen.x),
                      static_cast<int>(view.screen.y)};
  painter.copyFrame(texture_, version_, &from);
  return true;
}

}  // namespace engine
