#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/render/draw_pose.h"
#include "engine/render/scene_walk.h"

namespace engine {

Camera* Camera::findMain(World& world) {
  // The world lists its cameras: one live camera flagged, else one named, is
  // the answer the walk below would give, without walking the scene.
  Camera* flagged = nullptr;
  Camera* named = nullptr;
  int flaggedCount = 0, namedCount = 0;
  for (Component* c : world.componentsOfType(types().of<Camera>())) {
    auto* camera = static_cast<Camera*>(c);
    if (!camera->isLive()) continue;
    if (camera->main) {
      flagged = camera;
      ++flaggedCount;
    }
    if (camera->object().name() == "Main Camera") {
      named = camera;
      ++namedCount;
    }
  }
  if (flaggedCount == 1) return flagged;
  if (flaggedCount == 0 && namedCount <= 1) return named;
  return firstInSceneOrder(world);
}

Camera* Camera::firstInSceneOrder(World& world) {
  Camera* named = nullptr;
  Camera* flagged = nullptr;
  forEachLive<Camera>(world, [&](Camera& c) {
    if (c.main && !flagged) flagged = &c;
    if (!named && c.object().name() == "Main Camera") named = &c;
  });
  return flagged ? flagged : named;
}

Vec2 Camera::centre() const {
  return drawPosition(object(), interpolationAlpha(world()));
}

float Camera::pixelsPerUnit(Vec2 screen) const {
  float ppu = size > 0 ? screen.y / (2 * size) : 1;
  // A window narrower than the page shows more above and below instead.
  if (minWidth > 0 && screen.x > 0) ppu = std::min(ppu, screen.x / minWidth);
  return ppu;
}

Affine Camera::worldToScreen(Vec2 screen) const {
  float ppu = pixelsPerUnit(screen);
  Vec2 c = centre();
  // y grows upwards in the world and downwards on screen. The view lands on
  // whole pixels, as the scenery layer's copy does: a camera that crept less
  // than a pixel shows the frame it showed.
  return {
      ppu, 0, 0, -ppu, std::round(screen.x / 2 - c.x * ppu), std::round(screen.y / 2 + c.y * ppu)};
}

Vec2 Camera::worldToScreen(Vec2 world, Vec2 screen) const {
  return worldToScreen(screen).apply(world);
}

Vec2 Camera::screenToWorld(Vec2 screenPoint, Vec2 screen) const {
  return worldToScreen(screen).inverse().apply(screenPoint);
}

void Camera::describe(TypeBuilder<Camera>& b) {
  b.field("size", &Camera::size).field("minWidth", &Camera::minWidth).field("main", &Camera::main);
  b.field("background", &Camera::background);
}

}  // namespace engine
