#pragma once
// A hint step that waits for things to leave the right-hand side: once no
// object of `items` lies right of posX (at once when the list is empty), it
// shows nextObject and removes itself and destObject.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace game {

class tutorialOne : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<tutorialOne>& b);

  engine::ObjectRef nextObject;  // a hint, a step or an opponent
  engine::ObjectRef destObject;  // goes with this step (the hint it closes)
  std::vector<engine::ObjectRef> items;
  float posX = 0;  // m

  void update() override;
};

}  // namespace game
