#include "game/fight/edge_arrows.h"

#include <algorithm>
#include <cmath>

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "game/fight/main_config.h"
#include "game/fight/stats.h"

namespace game {
namespace {
constexpr float kArrowZ = -0.5f;  // in front of the fighters
// Where an unused arrow waits, out of every view: moving it costs nothing,
// where hiding and showing would touch the world's lists every time.
constexpr engine::Vec3 kParked{9999, 9999, 0};
}  // namespace

engine::Object& EdgeArrows::arrow(size_t i) {
  while (arrows_.size() <= i || !arrows_[i].get()) {
    engine::ObjectRef made = world().instantiate(arrowTemplate, {}, 0);
    if (arrows_.size() <= i)
      arrows_.push_back(made);
    else
      arrows_[i] = made;
  }
  return *arrows_[i];
}

void EdgeArrows::start() {
  // Made now, one for each opponent: a fight's frames make nothing.
  if (const MainConfig* match = findMainConfig(world()))
    for (size_t i = 1; i < match->players.size(); ++i) arrow(i - 1).setPosition(kParked);
}

void EdgeArrows::lateUpdate() {
  engine::World& w = world();
  engine::Camera* camera = engine::Camera::findMain(w);
  const auto* input = w.module<engine::Input>();
  MainConfig* match = findMainConfig(w);
  if (!camera || !input || !match) return;
  const engine::Vec2 screen = input->screenSize();
  const float perUnit = camera->pixelsPerUnit(screen);
  if (!(perUnit > 0)) return;
  const engine::Vec2 half{screen.x / perUnit / 2, screen.y / perUnit / 2};
  const engine::Vec2 centre = camera->object().position().xy();
  size_t used = 0;
  for (size_t i = 1; i < match->players.size(); ++i) {
    const engine::Object* body = match->players[i].get();
    if (!body || !body->activeInHierarchy()) continue;
    const engine::Object* root = body->parentObject();
    const auto* stats = root ? root->get<Stats>() : nullptr;
    if (stats && stats->hp <= 0) continue;
    const engine::Vec2 d = body->position().xy() - centre;
    if (std::fabs(d.x) < half.x && std::fabs(d.y) < half.y) continue;  // in view
    // Along the line to him, onto the edge of the inner rectangle.
    const float inX = half.x - margin;
    const float top = half.y - margin;
    const float bottom = half.y - bottomClear;
    const float inY = d.y >= 0 ? top : bottom;
    const float t =
        std::min(d.x != 0 ? inX / std::fabs(d.x) : 1e9f, d.y != 0 ? inY / std::fabs(d.y) : 1e9f);
    engine::Vec2 at = centre + d * t;
    // The pause button's corner: slid along the edge it landed on, out of it.
    const float corner = topRightClear * engine::Canvas::interfaceScale();
    if (at.x - centre.x > half.x - corner && at.y - centre.y > half.y - corner) {
      if (at.y - centre.y >= top - 1e-3f)
        at.x = centre.x + half.x - corner;
      else
        at.y = centre.y + half.y - corner;
    }
    engine::Object& a = arrow(used++);
    a.setPosition({at.x, at.y, kArrowZ});
    a.setRotation(std::atan2(d.y, d.x) / engine::kDegToRad);
  }
  for (size_t i = used; i < arrows_.size(); ++i)
    if (engine::Object* a = arrows_[i].get()) a->setPosition(kParked);
}

void EdgeArrows::describe(engine::TypeBuilder<EdgeArrows>& b) {
  b.field("arrowTemplate", &EdgeArrows::arrowTemplate).field("margin", &EdgeArrows::margin);
  b.field("bottomClear", &EdgeArrows::bottomClear)
      .field("topRightClear", &EdgeArrows::topRightClear);
}

}  // namespace game
