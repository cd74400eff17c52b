#pragma once
// The short first lesson: the player steers the fighter to the marked place,
// then the game pauses, the opponent appears with a word about him, and the
// first press after "tap to continue" shows lets the fight begin.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"

namespace game {

class TUTORIAL1 : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<TUTORIAL1>& b);

  int step = 0;                // 0 waits for the place, 1 the pause, 2 waits for a press
  engine::Vec3 posBot;         // set in some scenes; the script does not read it
  engine::ObjectRef HeroBody;  // set in the scene: the player's "_BodyMain"
  engine::ObjectRef botBody;   // set in the scene: the opponent
  float timer = 0;             // s of real time since the pause began
  engine::ObjectRef tut2;
  engine::ObjectRef tapToContin;

  void awake() override;
  void update() override;
};

}  // namespace game
