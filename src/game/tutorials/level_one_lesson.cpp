#include "game/tutorials/level_one_lesson.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/input/joystick.h"
#include "game/fight/camera_lookup.h"
#include "game/tutorials/lesson_cues.h"
#include "game/tutorials/marked_place.h"

namespace game {
namespace {
constexpr engine::Vec3 kOpponentView{-14.5f, 6.5f, -5};  // where the camera shows him
constexpr float kCameraZ = -10;
constexpr float kGlideOutSeconds = 1.05f;
constexpr float kGlideBackSeconds = 1.5f;
constexpr float kReadSeconds = 2.5f;        // real time before a press counts
constexpr float kCaptionHalfWidth = 2.6f;   // m: "YOUR OPPONENT" and a margin
constexpr float kCaptionHalfHeight = 0.4f;  // m
}  // namespace

void TUTORIAL1new::awake() {
  engine::World& w = world();
  lesson::hideOpeningObjects(w, botBody, tapToContin, tut2);
  weapSword->setActive(false);
  timer3 = -1;
  tutorial1 = w.find("tutorial1");
}

void TUTORIAL1new::update() {
  engine::World& w = world();
  const float dt = lesson::realDelta(w);
  switch (step) {
    case 0:
      waitForPlace();
      return;
    case 1:
      lesson::glideCamera(w, kOpponentView);
      // The glide brings him into view; the player's fighter is kept in it.
      zoom_.show(w, {lesson::LessonZoom::fighter(HeroBody.get())},
                 lesson::LessonZoom::kBottomMargin);
      timer2 += dt;
      if (timer2 > kGlideOutSeconds) {
        step = 2;
        weapSword->setActive(true);
        lesson::playSoundOf(weapSword.get());
        lesson::playSoundOf(mainCameraObject(w));
        lesson::stopSound(w, "s_ambient");
      }
      return;
    case 2: {
      timer3 += dt;
      const engine::Vec3 hero = HeroBody->position();
      if (timer3 > 0) lesson::glideCamera(w, {hero.x, hero.y, kCameraZ});
      frameBoth(lesson::LessonZoom::kBottomMargin);
      if (timer3 > kGlideBackSeconds) {
        lesson::playSound(w, "s_dialog");
        tut2->setActive(true);
        weapSword->setActive(false);
        step = 3;
      }
      return;
    }
    case 3:
    case 4:
      frameBoth(lesson::LessonZoom::kUnderCard);
      timer += dt;
      if (step == 3) {
        if (timer > kReadSeconds) {
          step = 4;
          tapToContin->setActive(true);
        }
        return;
      }
      pressed();
      return;
    default:
      zoom_.settle(w);  // the fight goes on in the usual view
      return;
  }
}

void TUTORIAL1new::frameBoth(float bottomClear) {
  using Z = lesson::LessonZoom;
  // The caption over him ("YOUR OPPONENT") while it shows.
  const Z::Shown caption{weapSword.get(), kCaptionHalfWidth, kCaptionHalfHeight,
                         kCaptionHalfHeight};
  zoom_.show(world(),
             {Z::fighter(HeroBody.get()), Z::fighter(botBody->child("_BodyMain")), caption},
             bottomClear);
}

void TUTORIAL1new::waitForPlace() {
  engine::World& w = world();
  tutorial1->setActive(!lesson::steering(w));
  if (!lesson::atMarkedPlace(*HeroBody)) return;
  step = 1;
  w.setTimeScale(0);
  w.destroy(w.find("ARROW_move"));
  w.destroy(tutorial1);
  botBody->setActive(true);
  hiddenControls_ = lesson::hideControls(w);
}

void TUTORIAL1new::pressed() {
  engine::World& w = world();
  if (!lesson::continuePressed(w)) return;
  lesson::playSound(w, "s_click");
  // Found now: the match controller keeps the stick hidden until the fight
  // starts, and the fight has started by the time the player got here.
  lesson::showControls(hiddenControls_);
  hiddenControls_.clear();
  Joystick = w.find("Joystick");
  Joystick->require<engine::Joystick>().stayVisible = true;
  w.setTimeScale(1);
  w.destroy(tut2);
  step = 5;
}

void TUTORIAL1new::describe(engine::TypeBuilder<TUTORIAL1new>& b) {
  using T = TUTORIAL1new;
  b.looksUp({"tapToContin", "tutorial1", "tutorial2", "ARROW_move", "Joystick", "s_dialog",
             "s_click", "s_ambient"});
  b.field("step", &T::step).field("posBot", &T::posBot).field("HeroBody", &T::HeroBody);
  b.field("botBody", &T::botBody).field("weapSword", &T::weapSword);
  b.field("Joystick", &T::Joystick).field("tutorial1", &T::tutorial1);
  b.field("timer", &T::timer).field("timer2", &T::timer2).field("timer3", &T::timer3);
  b.field("tut2", &T::tut2).field("tapToContin", &T::tapToContin);
}

}  // namespace game
