#pragma once
// The steering pivot of a bot brain: follows its fighter, faces the target
// and, when the brain stops holding it there, spins its child point "pivot"
// around the fighter, so the fighter chasing that point swings its weapon.
#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace game {

// The brain sets the pivot's timer to exactly this while the target is out of
// reach; the pivot tests for it with ==, before its timer runs down, and each
// such frame flips the spin side and draws a new spin speed.
inline constexpr float kPivotHoldFacing = 0.4f;

class BotMovePivot : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<BotMovePivot>& b);

  engine::ObjectRef target;   // the targeted fighter's main body
  engine::ObjectRef parents;  // the main body this pivot follows
  engine::ObjectRef pivot;    // set in the template: the circling child point
  float speedRot = 300;       // degrees per second; drawn again for every spin
  int side = 0;               // 0 spins counter-clockwise, 1 clockwise
  float timer = 0.5f;         // positive: face the target; negative: spin

  void start() override;
  void update() override;

  // Follows pr and hands pr's BOT this pivot's child point.
  void SetParent(engine::ObjectRef pr);
  void SetMove(float t);
};

}  // namespace game
