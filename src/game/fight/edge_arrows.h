#pragma once
// An arrow at the edge of the view for every opponent out of it, pointing
// at him, so a fighter off screen (an arena's far side, a ledge above) is
// never lost. The arrows keep inside the view by `margin` world units, clear
// of the bottom corners where the stick and the drop button sit, and out of
// the top right corner where the pause button sits (at any window size and
// interface scale: its square there is at most 1.7 units a side at 100 %,
// and the arrow reaches 0.5 from its place).
// Opponents are the match controller's fighters after the player's; hidden
// and fallen ones get none.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace game {

class EdgeArrows : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<EdgeArrows>& b);

  engine::ObjectRef arrowTemplate;  // set in the scene; the art points along +x
  float margin = 0.7f;              // world units from the view's edge
  float bottomClear = 3.6f;         // world units kept free above the bottom edge
  float topRightClear = 2.5f;       // world units a side of the pause button's corner, at 100 %

  void start() override;
  void lateUpdate() override;

 private:
  engine::Object& arrow(size_t i);
  std::vector<engine::ObjectRef> arrows_;  // made as needed, reused frame to frame
};

}  // namespace game
