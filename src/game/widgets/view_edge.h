#pragma once
// Keeps an object at an edge of the main camera's view: a window of another
// shape than the page's shows more at the sides (21:9) or above and below
// (4:3), and what belongs at the edge (the menu's bars, a lesson's card in
// a corner) goes with it instead of staying where a 16:9 view puts it. An
// object below the camera is placed in the camera's own units, others in the
// world's. An empty side leaves that axis as the scene put it.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/type_registry.h"

namespace game {

class ViewEdge : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<ViewEdge>& b);

  std::string horizontal;  // "left", "right" or empty
  std::string vertical;    // "top", "bottom" or empty
  engine::Vec2 inset;      // world units from the edge to the object's origin, inwards

  // A side other than those fails the step here.
  void awake() override;
  void start() override { place(); }
  void lateUpdate() override { place(); }

 private:
  void place();
};

}  // namespace game
