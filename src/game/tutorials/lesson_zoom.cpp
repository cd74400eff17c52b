/*
 * Widens the main camera's view by a factor and brings it back to the usual one. show() works out
 * the factor its objects need at once, settle() eases it towards 1, and both set it through
 * apply(). The usual sizes are read once, before the first widening, and multiplied afresh each
 * time, so factors do not pile up.
 */
#include "game/tutorials/lesson_zoom.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/tutorials/lesson_cues.h"

namespace game::lesson {
namespace {
constexpr float kGlideRate = 2.5f;  // share of the gap per real second
// m of the usual view kept clear at its top (the level's caption) and sides.
constexpr float kUnderCaption = 1.6f;
constexpr float kSideMargin = 0.8f;
}  // namespace

void LessonZoom::show(engine::World& w, std::initializer_list<Shown> shown, float bottomClear) {
  engine::Camera* camera = engine::Camera::findMain(w);
  const auto* input = w.module<engine::Input>();
  if (!camera || !input) return;
  if (!taken_) {
    taken_ = true;
    size_ = camera->size;
    minWidth_ = camera->minWidth;
    scale_ = camera->object().localScale();
  }
  // Half the usual view, from the screen's shape.
  const engine::Vec2 screen = input->screenSize();
  // The camera answers for the view as widened now; multiplying by the factor gives the usual
  // view, so 40 pixels per unit at 1.5 become 60.
  const float perUnit = camera->pixelsPerUnit(screen) * zoom_;
  if (!(perUnit > 0)) return;
  const engine::Vec2 half{screen.x / perUnit / 2, screen.y / perUnit / 2};
  const engine::Vec2 centre = camera->object().position().xy();
  float need = 1;
  for (const Shown& s : shown) {
    if (!s.object || !s.object->activeInHierarchy()) continue;
    const engine::Vec2 d = s.object->position().xy() - centre;
    // With a half width of 10, a fighter 11 to the side needs 11.6 / 9.2, about 1.26.
    need = std::max(need, (std::fabs(d.x) + s.side) / (half.x - kSideMargin));
    need = std::max(need, (d.y + s.above) / (half.y - kUnderCaption));
    need = std::max(need, (s.below - d.y) / (half.y - bottomClear));
  }
  apply(w, need);
}

bool LessonZoom::settle(engine::World& w) {
  if (!taken_ || zoom_ == 1) return true;
  const float t = std::clamp(kGlideRate * realDelta(w), 0.0f, 1.0f);
  float next = zoom_ + (1 - zoom_) * t;
  // Easing alone only creeps towards 1, and the end is tested by equality.
  if (std::fabs(next - 1) < 0.002f) next = 1;
  apply(w, next);
  return zoom_ == 1;
}

void LessonZoom::apply(engine::World& w, float zoom) {
  engine::Camera* camera = engine::Camera::findMain(w);
  if (!camera) return;
  zoom_ = zoom;
  camera->size = size_ * zoom;
  camera->minWidth = minWidth_ * zoom;
  camera->object().setLocalScale({scale_.x * zoom, scale_.y * zoom, scale_.z});
}

}  // namespace game::lesson
