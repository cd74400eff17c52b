#pragma once
// An orthographic camera at its object's position. size is half the height
// of the view in world units; the width follows the screen's shape, but never
// shows less than minWidth (when set): a narrow window then shows more height. The main
// camera is the live one flagged main, else the one on the object named
// "Main Camera". Screen positions are pixels from the top-left corner.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/affine.h"

namespace engine {

class World;

// The dark backdrop behind the flat, bright shapes; also shown with no camera.
inline constexpr Color kBackdrop{0.075f, 0.086f, 0.125f, 1};

class Camera : public Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(TypeBuilder<Camera>& b);

  float size = 5;
  float minWidth = 0;  // world units always in view across; 0: no such limit
  bool main = false;
  Color background = kBackdrop;

  static Camera* findMain(World& world);

  float pixelsPerUnit(Vec2 screenSize) const;
  Affine worldToScreen(Vec2 screenSize) const;
  Vec2 worldToScreen(Vec2 world, Vec2 screenSize) const;
  Vec2 screenToWorld(Vec2 screen, Vec2 screenSize) const;

 private:
  // Several cameras flagged or named alike: the first the scene's walk meets.
  static Camera* firstInSceneOrder(World& world);
  Vec2 centre() const;
};

}  // namespace engine
