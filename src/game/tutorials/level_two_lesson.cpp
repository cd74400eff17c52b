/*
 * Runs the second lesson as steps in update(). Each word stops game time through showWord(), is
 * timed in real time by promptAfterReading(), and ends with a press that sets the time scale back
 * to 1. Steps 99 and 999 have no case in update(): weaponDropped() and weaponTaken() move the
 * lesson on from there.
 */
#include "game/tutorials/level_two_lesson.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "game/tutorials/lesson_cues.h"

namespace game {
namespace {
constexpr float kFirstWordAfter = 0.7f;    // s of game time
constexpr float kFirstReadSeconds = 1.7f;  // real time before a press counts
constexpr float kSecondWordAfter = 2;      // s of game time after the drop
constexpr float kSecondReadSeconds = 2;    // real time before a press counts

// The result is used untested, so the scene must hold an object of that name.
engine::ObjectRef findHidden(engine::World& w, std::string_view name) {
  engine::ObjectRef found = w.find(name);
  found->setActive(false);
  return found;
}
}  // namespace

void TUTORIAL2::awake() {
  engine::World& w = world();
  canvButton = w.find("ButtonReleaseWeap");
  weaponArrow = findHidden(w, "weaponArrow");
  BOT = findHidden(w, "BOT");
  tapContin1 = findHidden(w, "tapContin1");
  tapContin2 = findHidden(w, "tapContin2");
  tutor1 = findHidden(w, "tutorial1");
  tutor3 = findHidden(w, "tutorial3");
  tapReleaseHand = findHidden(w, "tapReleaseHand");
}

void TUTORIAL2::update() {
  engine::World& w = world();
  // True until the first frame that adds game time; the button then stays hidden until step 2
  // shows it for the drop.
  if (timer1 == 0) canvButton->setActive(false);
  timer1 += w.deltaTime();
  switch (step) {
    case 0:
      if (timer1 > kFirstWordAfter) showWord(tutor1, 1);
      return;
    case 1:
      promptAfterReading(timer2, kFirstReadSeconds, tapContin1, 2);
      return;
    case 2:
      if (!lesson::continuePressed(w)) return;
      lesson::playSound(w, "s_click");
      // The game must run again before the drop is awaited, because the second word's delay counts
      // game time.
      w.setTimeScale(1);
      step = kWaitsForDrop;
      tapReleaseHand->setActive(true);
      tutor1->setActive(false);
      canvButton->setActive(true);
      return;
    // Lasts one frame: it takes the hand hint away, and from the next frame timer3 counts the two
    // seconds to the second word.
    case 3:
      tapReleaseHand->setActive(false);
      step = 4;
      return;
    case 4:
      timer3 += w.deltaTime();
      if (timer3 > kSecondWordAfter) showWord(tutor3, 5);
      return;
    case 5:
      promptAfterReading(timer4, kSecondReadSeconds, tapContin2, 6);
      return;
    case 6:
      if (!lesson::continuePressed(w)) return;
      lesson::playSound(w, "s_click");
      lesson::stopSound(w, "s_ambient");
      lesson::playSound(w, "s_agressive");
      w.setTimeScale(1);
      tutor3->setActive(false);
      weaponArrow->setActive(true);
      step = kWaitsForPickUp;
      return;
    // Also lasts one frame, so the opponent is brought in once.
    case 7:
      BOT->setActive(true);
      step = 8;
      return;
    default:  // 99 and 999 wait for the player; 8 is the end
      return;
  }
}

// Moving the step on first means the card is shown and its sound played once. With the time scale
// at 0, timers fed by deltaTime() stand still until a press.
void TUTORIAL2::showWord(const engine::ObjectRef& card, int next) {
  engine::World& w = world();
  step = next;
  lesson::playSound(w, "s_dialog");
  card->setActive(true);
  w.setTimeScale(0);
}

// Each word passes its own timer, which starts at 0. Presses are not looked at until the step
// moves on, so an early one cannot skip the word.
void TUTORIAL2::promptAfterReading(float& timer, float seconds, const engine::ObjectRef& prompt,
                                   int next) {
  timer += lesson::realDelta(world());
  if (timer <= seconds) return;
  step = next;
  prompt->setActive(true);
}

// True for one drop only: leaving step 99 makes later calls return false and change nothing.
bool TUTORIAL2::weaponDropped() {
  if (step != kWaitsForDrop) return false;
  step = kAfterDrop;
  return true;
}

void TUTORIAL2::describe(engine::TypeBuilder<TUTORIAL2>& b) {
  using T = TUTORIAL2;
  // These are the names awake() finds and update() plays or stops; a name changed there must
  // change here too.
  b.looksUp({"ButtonReleaseWeap", "weaponArrow", "BOT", "tapContin1", "tapContin2", "tutorial1",
             "tutorial3", "tapReleaseHand", "s_dialog", "s_click", "s_ambient", "s_agressive"});
  b.field("tutor1", &T::tutor1).field("tutor3", &T::tutor3);
  b.field("tapContin1", &T::tapContin1).field("tapContin2", &T::tapContin2);
  b.field("canvButton", &T::canvButton).field("tapReleaseHand", &T::tapReleaseHand);
  b.field("weaponArrow", &T::weaponArrow).field("BOT", &T::BOT).field("step", &T::step);
  b.field("timer1", &T::timer1).field("timer3", &T::timer3);
  b.field("timer2", &T::timer2).field("timer4", &T::timer4);
}

}  // namespace game
