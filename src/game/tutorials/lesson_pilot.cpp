/*
 * Answers the running lesson one frame at a time by reading its step and turning it into input.
 * answer() looks for the second lesson on the main camera first, then for a first lesson on
 * "_Lesson". Steps that want movement go through steerTo(), which keeps its progress between
 * frames; steps that want a press get an injected touch, and in the others the stick is let go.
 * The lessons' steps are never written here.
 */
#include "game/tutorials/lesson_pilot.h"

#include <algorithm>

#include "game/fight/camera_lookup.h"
#include "game/fight/controll.h"
#include "game/fight/weapon_main.h"
#include "game/tutorials/level_one_lesson.h"
#include "game/tutorials/level_two_lesson.h"
#include "game/tutorials/short_first_lesson.h"

namespace game {
namespace {
constexpr engine::Vec2 kMarkedPlace{-20, 3.5f};  // above level 1's marked platform
constexpr float kAbove = 1;                      // m above a weapon to aim at
constexpr float kProgress = 0.3f;                // m closer that counts as getting somewhere
constexpr double kPatience = 0.75;               // s without progress before backing off
constexpr double kBackOff = 0.75;                // s

// The stick is pushed fully whatever the distance: {3, 4} gives 0.6 and 0.8. The floor on the
// length keeps a zero offset from dividing by zero.
void setStick(engine::Input& input, engine::Vec2 d) {
  const float length = std::max(d.length(), 1e-3f);
  input.setAxisOverride("Horizontal", d.x / length);
  input.setAxisOverride("Vertical", d.y / length);
}

void letGo(engine::Input& input) {
  input.clearAxisOverride("Horizontal");
  input.clearAxisOverride("Vertical");
}

// A click in the middle of the screen: a touch of the scene, never a button.
void press(engine::Input& input) {
  input.injectTouchBegin(input.screenSize() * 0.5f);
  input.injectTouchEnd();
}

// The tag alone does not decide: a weapon whose player is set is passed over. Null when none is
// left.
engine::Object* nearestLoose(engine::World& w, const engine::Object& body) {
  engine::Object* best = nullptr;
  for (const engine::ObjectRef& ref : w.findAllWithTag("WeaponFree")) {
    engine::Object* weapon = ref.get();
    if (!weapon || weapon->require<WeaponMain>().player) continue;
    if (!best || engine::distance(weapon->position(), body.position()) <
                     engine::distance(best->position(), body.position()))
      best = weapon;
  }
  return best;
}
}  // namespace

void LessonPilot::steerTo(engine::World& world, engine::Input& input, const engine::Object& body,
                          engine::Vec2 to) {
  const double now = world.time().time;
  const engine::Vec2 d = to - body.position().xy();
  // While backing off, the goal and the progress marks are left alone.
  if (now < backOffUntil_) {
    setStick(input, {backOffX_, 0});
    return;
  }
  const float gap = d.length();
  // With a best of 5 m the gap must fall below 4.7 m to count, so jitter does not restart the
  // patience. The huge starting value makes the first gap count.
  if (gap < best_ - kProgress) {
    best_ = gap;
    bestAt_ = now;
  } else if (now - bestAt_ > kPatience && world.timeScale() > 0) {
    // Away from the goal: one to the right pushes the stick left.
    backOffX_ = d.x > 0 ? -1.0f : 1.0f;
    backOffUntil_ = now + kBackOff;
    // Forgetting the best lets the first gap after the back-off count as progress, wherever the
    // fighter ended up.
    best_ = 1e30f;
    bestAt_ = backOffUntil_;
  }
  setStick(input, d);
}

bool LessonPilot::secondLesson(engine::World& world, engine::Input& input, engine::Object& body,
                               int step, const engine::Object* arrow) {
  Controll& control = body.require<Controll>();
  switch (step) {
    case 2:
    case 6:
      letGo(input);
      press(input);
      return true;
    case TUTORIAL2::kWaitsForDrop:
      // With a weapon in hand it drops it; with empty hands it first goes for the nearest loose
      // one, since the step needs a drop.
      if (control.weapon.get()) {
        letGo(input);
        control.ReleaseWeapon();  // what the drop button does
      } else if (engine::Object* weapon = nearestLoose(world, body)) {
        steerTo(world, input, body, weapon->position().xy() + engine::Vec2{0, kAbove});
      }
      return true;
    case TUTORIAL2::kWaitsForPickUp:
      if (arrow) steerTo(world, input, body, arrow->position().xy() + engine::Vec2{0, kAbove});
      return true;
    default:
      letGo(input);
      return true;
  }
}

bool LessonPilot::answer(engine::World& world, engine::Input& input) {
  engine::ObjectRef hero = world.tryFind("HERO");
  engine::Object* body = hero ? hero->child("_BodyMain") : nullptr;
  engine::Object* camera = mainCameraObject(world);
  engine::ObjectRef script = world.tryFind("_Lesson");
  // Step 8 is this lesson's end, so it then falls through to the checks below.
  if (body && camera)
    if (const auto* lesson = camera->get<TUTORIAL2>(); lesson && lesson->step != 8)
      return secondLesson(world, input, *body, lesson->step, lesson->weaponArrow.get());
  if (body && script) {
    // Stays -1 when neither first lesson is running. One marks its end with step 5, the other by
    // disabling itself, and they wait for the press at different steps.
    int step = -1;
    bool waitsForPress = false;
    if (const auto* lesson = script->get<TUTORIAL1new>(); lesson && lesson->step != 5) {
      step = lesson->step;
      waitsForPress = step == 4;
    } else if (const auto* old = script->get<TUTORIAL1>(); old && old->enabled()) {
      step = old->step;
      waitsForPress = step == 2;
    }
    if (step == 0) {
      steerTo(world, input, *body, kMarkedPlace);
      return true;
    }
    if (step > 0) {
      letGo(input);
      if (waitsForPress) press(input);
      return true;
    }
  }
  letGo(input);
  return false;
}

}  // namespace game
