#pragma once
// The screen-space layer drawn over the world: on-screen controls, bars,
// panels. A Canvas object holds elements below it. Each CanvasElement is a
// rectangle anchored to a point of its parent element (or of the screen):
// a corner, an edge's middle, the centre, or "stretch" to fill it. Offsets
// and sizes are in reference pixels (x right, y up) and scale with the
// screen by min(width / referenceWidth, height / referenceHeight), so a
// bottom-right button stays bottom-right at any window size.
//
// CanvasParts (images, text, buttons, the joystick) draw into or react in
// the rectangle of the nearest CanvasElement on their object or above it.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Painter;
class World;

// Screen pixels, y down.
struct CanvasRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  Vec2 center() const { return {x + w / 2, y + h / 2}; }
};

class Canvas : public Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(TypeBuilder<Canvas>& b);

  float referenceWidth = 1280;
  float referenceHeight = 720;
  int order = 0;  // between canvases: higher on top

  // Times the player's interface scale (1 = 100 %), so the on-screen
  // controls grow or shrink about their anchors.
  float scale(Vec2 screen) const;

  // The run's interface scale, a factor (0.9 to 1.5 from the settings).
  static void setInterfaceScale(float factor);
  static float interfaceScale();
};

class CanvasElement : public Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(TypeBuilder<CanvasElement>& b);

  std::string anchor = "center";  // topLeft top topRight left center right
                                  // bottomLeft bottom bottomRight stretch
  Vec2 offset;                    // from the anchor point, reference pixels, y up;
                                  // the object's local x and y add to it
  Vec2 size{100, 100};            // reference pixels; "stretch" adds it to the parent's

  // An unknown anchor fails the step here (and lays out as "center").
  void awake() override;
  CanvasRect place(const CanvasRect& parent, float scale) const;
};

class CanvasPart : public Component {
 public:
  virtual void paint(Painter&, const CanvasRect&, float /*scale*/) {}
  // Whether a touch beginning inside the rectangle stops here instead of
  // reaching what lies below it or the world.
  virtual bool catchesTouches() const { return false; }
};

struct PlacedPart {
  CanvasPart* part;
  CanvasRect rect;
  float scale;
};

// Every live part of every live canvas in drawing order: canvases by order,
// then depth first in child order (later on top).
std::vector<PlacedPart> layoutCanvases(World& world, Vec2 screen);

// The topmost part that catches a touch at a screen point, or nullptr.
const PlacedPart* partAt(const std::vector<PlacedPart>& parts, Vec2 screen);

}  // namespace engine
