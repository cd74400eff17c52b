#pragma once
// The first lesson as level 1 plays it: a movement hint while the player is
// not steering; at the marked place the game pauses, the camera glides to the
// opponent, his weapon is shown with its sound, the camera comes back, the
// opponent's word appears and the first press after "tap to continue" shows
// lets the fight begin with the stick left on screen. While it holds the
// fight the view widens to keep both fighters in it (LessonZoom) and the
// stick and drop button step aside.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "game/tutorials/lesson_zoom.h"

namespace game {

class TUTORIAL1new : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<TUTORIAL1new>& b);

  // 0 waits for the place, 1 the glide out, 2 the glide back, 3 the word,
  // 4 waits for a press, 5 finished.
  int step = 0;
  engine::Vec3 posBot;          // set in some scenes; the script does not read it
  engine::ObjectRef HeroBody;   // set in the scene: the player's "_BodyMain"
  engine::ObjectRef botBody;    // set in the scene: the opponent
  engine::ObjectRef weapSword;  // set in the scene: shown with its sound
  engine::ObjectRef Joystick;   // found when the lesson ends
  engine::ObjectRef tutorial1;  // the movement hint
  float timer = 0;              // s of real time in steps 3 and 4
  float timer2 = 0;             // s of real time in step 1
  float timer3 = -1;            // s of real time in step 2; the glide back starts at 0
  engine::ObjectRef tut2;
  engine::ObjectRef tapToContin;

  void awake() override;
  void update() override;

 private:
  void waitForPlace();
  void pressed();
  // Both fighters in view from where the camera stands.
  void frameBoth(float bottomClear);

  lesson::LessonZoom zoom_;
  std::vector<engine::ObjectRef> hiddenControls_;  // while the lesson holds the fight
};

}  // namespace game
