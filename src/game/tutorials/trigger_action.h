#pragma once
// A hint step bound to an area (its trigger collider): when any fighter's
// body part enters it, it goes and shows nextObject. It may follow an object,
// and may start hidden until an earlier step shows it.
#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace game {

class triggerAction : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<triggerAction>& b);

  engine::ObjectRef nextObject;      // a hint, a step or an opponent; may be empty
  bool falseActive = false;          // hidden before the first frame
  engine::ObjectRef positionObject;  // followed every frame when set

  void start() override;
  void update() override;
  void onTriggerEnter(const engine::Collision& collision) override;
};

}  // namespace game
