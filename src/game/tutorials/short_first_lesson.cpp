/*
 * Runs the short first lesson in three steps: reaching the marked place stops the game and shows
 * the opponent with his card, a reading time passes, then a press starts the fight.
 */
#include "game/tutorials/short_first_lesson.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "game/tutorials/lesson_cues.h"
#include "game/tutorials/marked_place.h"

namespace game {
namespace {
constexpr float kReadSeconds = 2.5f;  // real time before a press counts
}  // namespace

void TUTORIAL1::awake() {
  lesson::hideOpeningObjects(world(), botBody, tapToContin, tut2);
}

void TUTORIAL1::update() {
  engine::World& w = world();
  if (step == 0) {
    if (!lesson::atMarkedPlace(*HeroBody)) return;
    step = 1;
    w.setTimeScale(0);
    w.destroy(w.find("ARROW_move"));
    w.destroy(w.find("tutorial1"));
    botBody->setActive(true);
    tut2->setActive(true);
    return;
  }
  // Game time stands still from step 1 on, so only real time can end the reading.
  timer += lesson::realDelta(w);
  if (step == 1) {
    if (timer > kReadSeconds) {
      step = 2;
      tapToContin->setActive(true);
    }
    return;
  }
  // Reached in step 2 only; earlier presses are not looked at.
  if (!lesson::continuePressed(w)) return;
  w.setTimeScale(1);
  // The step stays at 2 after this, so being disabled is what tells LessonPilot that the lesson is
  // over.
  w.destroy(tut2);
  // Finished: it stays in the scene and leaves the game speed alone.
  setEnabled(false);
}

void TUTORIAL1::describe(engine::TypeBuilder<TUTORIAL1>& b) {
  using T = TUTORIAL1;
  b.looksUp({"tapToContin", "tutorial1", "tutorial2", "ARROW_move"});
  b.field("step", &T::step).field("posBot", &T::posBot).field("HeroBody", &T::HeroBody);
  b.field("botBody", &T::botBody).field("timer", &T::timer).field("tut2", &T::tut2);
  b.field("tapToContin", &T::tapToContin);
}

}  // namespace game
