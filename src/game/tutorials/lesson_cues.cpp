/*
 * Helpers for lesson steps: they read the player's input, play or stop an object's sound, glide
 * the camera and hide controls. They keep no state between calls, so the caller holds what
 * hideControls returns and passes it to showControls. The input checks answer false when the world
 * has no input module, and the sound calls do nothing when the object or its audio source is
 * absent.
 */
#include "game/tutorials/lesson_cues.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/input/joystick.h"
#include "game/fight/camera_lookup.h"

namespace game::lesson {
namespace {
constexpr float kGlideRate = 2.5f;  // share of the gap per real second
}  // namespace

bool continuePressed(engine::World& w) {
  auto* input = w.module<engine::Input>();
  if (!input) return false;
  const bool goOn = input->touchBegan() || input->keyPressed(engine::kKeySpace) ||
                    input->keyPressed(engine::kKeyReturn) || input->padPressed(engine::kPadA);
  // Space and the gamepad's A also drop the weapon: the press that goes on
  // must not let go of the weapon just grabbed as the fight resumes.
  if (goOn) input->holdBackDrop();
  return goOn;
}

bool steering(engine::World& w) {
  const auto* input = w.module<engine::Input>();
  if (!input) return false;
  if (input->touchHeld() || input->axis("Horizontal") != 0 || input->axis("Vertical") != 0)
    return true;
  // A thumb on the stick is the canvas's touch, not the scene's.
  engine::Object* stick = w.tryFind("Joystick").get();
  auto* joystick = stick ? stick->get<engine::Joystick>() : nullptr;
  return joystick && joystick->held();
}

void playSoundOf(const engine::Object* object) {
  if (auto* source = object ? object->get<engine::AudioSource>() : nullptr) source->play();
}

void playSound(engine::World& w, std::string_view name) {
  playSoundOf(w.tryFind(name).get());
}

void stopSound(engine::World& w, std::string_view name) {
  engine::Object* object = w.tryFind(name).get();
  if (auto* source = object ? object->get<engine::AudioSource>() : nullptr) source->stop();
}

// Each call covers a share of the gap that is left, so the camera slows as it nears the target. A
// 0.1 s frame moves it a quarter of the way; from 0.4 s up the clamp puts it on the target instead
// of beyond it.
void glideCamera(engine::World& w, engine::Vec3 to) {
  engine::Object& camera = requireMainCamera(w);
  const float t = std::clamp(kGlideRate * realDelta(w), 0.0f, 1.0f);
  const engine::Vec3 from = camera.position();
  camera.setPosition(from + (to - from) * t);
}

std::vector<engine::ObjectRef> hideControls(engine::World& w) {
  std::vector<engine::ObjectRef> hidden;
  for (const char* name : {"Joystick", "releaseButton"}) {
    engine::Object* control = w.tryFind(name).get();
    // A control that was already inactive stays off the list, so showControls will not turn it on.
    if (!control || !control->activeSelf()) continue;
    control->setActive(false);
    hidden.push_back(control->ref());
  }
  return hidden;
}

void showControls(const std::vector<engine::ObjectRef>& hidden) {
  // A reference whose object is gone is skipped.
  for (const engine::ObjectRef& ref : hidden)
    if (engine::Object* control = ref.get()) control->setActive(true);
}

float realDelta(engine::World& w) {
  return w.time().realDeltaTime;
}

// The last two parameters hand the found objects back, so the caller can show them later without
// another search by name.
void hideOpeningObjects(engine::World& w, engine::ObjectRef bot, engine::ObjectRef& tapToContin,
                        engine::ObjectRef& dialog) {
  bot->setActive(false);
  tapToContin = w.find("tapToContin");
  tapToContin->setActive(false);
  dialog = w.find("tutorial2");
  dialog->setActive(false);
}

}  // namespace game::lesson
