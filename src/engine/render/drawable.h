#pragma once
// The base of everything drawn in world space. The renderer draws live
// drawables by drawOrder() (higher on top), then by depth: a smaller z is
// nearer the camera (it looks along +z) and is drawn on top.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/affine.h"

namespace engine {

class Painter;

// How the main camera sees this frame.
struct View {
  Affine worldToScreen;
  float pixelsPerUnit = 1;
  Vec2 screen;      // screen size in pixels
  float alpha = 0;  // interpolationAlpha of the frame
};

class Drawable : public Component {
 public:
  virtual int drawOrder() const = 0;
  virtual void draw(Painter& painter, const View& view) = 0;
};

}  // namespace engine
