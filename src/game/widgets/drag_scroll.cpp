/*
 * Turns touch drags and wheel notches into one vertical offset from the rest height, and hides
 * what leaves the window. update() reads the input and sends both kinds of movement through
 * ScrollBy(), which clamps them against the last row that lowestRow() finds. lateUpdate() compares
 * the positions with the window. Window, touch and rows are all compared in the space of this
 * object's parent, which does not move with the list.
 */
#include "game/widgets/drag_scroll.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace game {

namespace {

// A point of the world in the space of the object's parent.
engine::Vec2 inParent(const engine::Object& o, engine::Vec2 world) {
  engine::Object* parent = o.parentObject();
  return parent ? parent->inverseTransformPoint(world) : world;
}

}  // namespace

void DragScroll::start() {
  restY_ = object().localPosition().y;
}

bool DragScroll::inArea(engine::Vec2 world) const {
  const engine::Vec2 p = inParent(object(), world);
  return p.x >= areaMin.x && p.x <= areaMax.x && p.y >= areaMin.y && p.y <= areaMax.y;
}

float DragScroll::lowestRow() const {
  float lowest = areaMin.y + margin;
  // Hidden rows count as well: left out, the list would seem to end at the window and could not
  // scroll on to them.
  for (const engine::ObjectRef& list : clipChildren)
    if (const engine::Object* o = list.get())
      for (const engine::ObjectRef& c : o->children())
        if (const engine::Object* child = c.get(); child && !child->destroying())
          lowest = std::min(lowest, inParent(object(), child->position().xy()).y);
  return lowest;
}

void DragScroll::ScrollBy(float dy) {
  engine::Object& self = object();
  engine::Vec3 p = self.localPosition();
  const float offset = p.y - restY_;
  // The list goes up until its last row sits at the window's bottom.
  const float reach = std::max(0.0f, areaMin.y + margin - (lowestRow() - offset));
  // With areaMin.y -1 and margin 0.75 the lowest place for a row is -0.25. A last row resting at
  // -3.25 gives a reach of 3, and still 3 once scrolled, because offset is taken out again.
  p.y = restY_ + std::clamp(offset + dy, 0.0f, reach);
  self.setLocalPosition(p);
}

void DragScroll::update() {
  auto* input = world().module<engine::Input>();
  if (!input) return;
  const engine::Vec2 at = input->screenToWorld(input->touchPosition());
  if (input->wheel() != 0 && inArea(at)) ScrollBy(-input->wheel() * wheelStep);
  if (input->touchBegan()) {
    const engine::Vec2 began = input->screenToWorld(input->touchBeganPosition());
    dragging_ = inArea(began);
    grabY_ = inParent(object(), began).y;
    startY_ = object().localPosition().y;
  }
  if (!input->touchHeld()) dragging_ = false;
  // The target is measured from the grab point, not from the last frame, so a pull past the end
  // does not add up. With startY_ 0, grabY_ 0.2, the touch at 0.7 and the object at 0.3 the move
  // is 0.2.
  if (dragging_) ScrollBy(startY_ + inParent(object(), at).y - grabY_ - object().localPosition().y);
}

void DragScroll::lateUpdate() {
  // The slack keeps a row that rests exactly on the limit from being hidden by rounding.
  const float low = areaMin.y + margin - 1e-3f, high = areaMax.y - margin + 1e-3f;
  auto inside = [&](const engine::Object& o) {
    const float y = inParent(object(), o.position().xy()).y;
    return y >= low && y <= high;
  };
  for (const engine::ObjectRef& list : clipChildren)
    if (engine::Object* o = list.get())
      for (const engine::ObjectRef& c : o->children())
        if (engine::Object* child = c.get()) child->setActive(inside(*child));
  // Markers stay findable by name: only their components rest.
  for (const engine::ObjectRef& ref : clipSelf)
    if (engine::Object* o = ref.get())
      for (const auto& c : o->components()) c->setEnabled(inside(*o));
}

void DragScroll::describe(engine::TypeBuilder<DragScroll>& b) {
  b.field("areaMin", &DragScroll::areaMin)
      .field("areaMax", &DragScroll::areaMax)
      .field("margin", &DragScroll::margin)
      .field("wheelStep", &DragScroll::wheelStep)
      .field("clipChildren", &DragScroll::clipChildren)
      .field("clipSelf", &DragScroll::clipSelf)
      .op("ScrollBy", &DragScroll::ScrollBy);
}

}  // namespace game
