#pragma once
// What a self-playing run (--autoplay) does in a lesson before a bot brain
// takes the player's fighter: it answers each hint as a newcomer would,
// steering with the stick's axes to the marked place or the marked weapon,
// dropping the weapon when asked and pressing on after each word.
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace game {

class LessonPilot {
 public:
  // One frame of answers; true while a lesson of the scene still waits for
  // the player, false (with the stick let go) once there is none or it is done.
  bool answer(engine::World& world, engine::Input& input);

 private:
  // Straight at the place, from above; a fighter that gets nowhere for a
  // while (pressed under a platform) backs off sideways for a moment.
  void steerTo(engine::World& world, engine::Input& input, const engine::Object& body,
               engine::Vec2 to);
  bool secondLesson(engine::World& world, engine::Input& input, engine::Object& body, int step,
                    const engine::Object* arrow);

  float best_ = 1e30f;        // m: the closest the fighter has come to the goal
  double bestAt_ = 0;         // s of game time when it came that close
  double backOffUntil_ = -1;  // s of game time
  float backOffX_ = 0;
};

}  // namespace game
