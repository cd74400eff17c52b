#pragma once
// A list longer than its window: a drag that begins inside the window, or the
// mouse wheel over it, moves this object up and down from where the scene put
// it, no further than the list reaches. Children of `clipChildren` whose
// centres leave the window are hidden, so no cell shows or takes a touch
// outside it; the markers of `clipSelf` only stop drawing there.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class DragScroll : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<DragScroll>& b);

  // The window, in the space of this object's parent (world units).
  engine::Vec2 areaMin{-1, -1};
  engine::Vec2 areaMax{1, 1};
  float margin = 0.75f;    // half a row: how far a centre stays inside the window
  float wheelStep = 1.5f;  // world units per wheel notch
  std::vector<engine::ObjectRef> clipChildren;
  std::vector<engine::ObjectRef> clipSelf;

  void start() override;
  void update() override;
  void lateUpdate() override;

  // Moves the list up by dy (negative: down), kept within its reach.
  void ScrollBy(float dy);

 private:
  bool inArea(engine::Vec2 world) const;
  float lowestRow() const;
  float restY_ = 0;
  bool dragging_ = false;
  float grabY_ = 0;   // the touch's height when the drag began (parent space)
  float startY_ = 0;  // the object's local y then
};

}  // namespace game
