/*
 * Pins an object to the sides of the main camera's view, whose half size in world units comes from
 * the screen's pixels. The side names are checked on waking; the placing runs at start and again
 * in each late update, so the object follows a resized window or a moving camera.
 */
#include "game/widgets/view_edge.h"

#include "engine/core/errors.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace game {

void ViewEdge::describe(engine::TypeBuilder<ViewEdge>& b) {
  b.field("horizontal", &ViewEdge::horizontal)
      .field("vertical", &ViewEdge::vertical)
      .field("inset", &ViewEdge::inset);
}

void ViewEdge::awake() {
  if (horizontal != "" && horizontal != "left" && horizontal != "right")
    throw engine::ParseFailure("ViewEdge horizontal \"" + horizontal +
                               "\": expected \"left\", \"right\" or nothing");
  if (vertical != "" && vertical != "top" && vertical != "bottom")
    throw engine::ParseFailure("ViewEdge vertical \"" + vertical +
                               "\": expected \"top\", \"bottom\" or nothing");
}

void ViewEdge::place() {
  engine::World& w = world();
  const auto* input = w.module<engine::Input>();
  engine::Camera* camera = engine::Camera::findMain(w);
  if (!input || !camera) return;
  const engine::Vec2 screen = input->screenSize();
  const float perUnit = camera->pixelsPerUnit(screen);
  // Guards the divisions below; the object keeps its place for this frame.
  if (perUnit <= 0 || screen.x <= 0 || screen.y <= 0) return;
  // A 1280x720 screen at 72 pixels per unit gives a half size of about 8.89 by 5.
  const engine::Vec2 half{screen.x / perUnit / 2, screen.y / perUnit / 2};
  engine::Object& o = object();
  const engine::Object& eye = camera->object();
  const bool onCamera = o.parent().get() == &eye;
  // The view's centre in the units the object is placed in.
  const engine::Vec3 centre = onCamera ? engine::Vec3{} : eye.position();
  // Starting from the current position keeps z, and any axis without a side, unchanged.
  engine::Vec3 at = onCamera ? o.localPosition() : o.position();
  if (horizontal == "left") at.x = centre.x - half.x + inset.x;
  if (horizontal == "right") at.x = centre.x + half.x - inset.x;
  if (vertical == "top") at.y = centre.y + half.y - inset.y;
  if (vertical == "bottom") at.y = centre.y - half.y + inset.y;
  if (onCamera)
    o.setLocalPosition(at);
  else
    o.setPosition(at);
}

}  // namespace game
