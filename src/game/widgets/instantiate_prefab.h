#pragma once
// An effect that follows an object: DoScript(ob) copies the effect template
// under this object, which then tracks ob every frame and is gone (with the
// copy) after 4 seconds.
#include "engine/core/component.h"

namespace game {

class InstantiatePrefab : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<InstantiatePrefab>& b);

  engine::ObjectRef prefabs;  // the effect template
  engine::ObjectRef obj;      // the object followed

  void update() override;
  // Called by name on a copy of the revive effect, with the fighter.
  void DoScript(engine::ObjectRef ob);
};

}  // namespace game
