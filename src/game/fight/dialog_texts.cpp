/*
 * Freezes the game while a dialog box is up and waits for a touch, then restores time and hands
 * over to the next box, the stage's victory or both.
 */
#include "game/fight/dialog_texts.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/fight/main_config.h"

namespace game {
namespace {
constexpr float kTouchDelay = 0.5f;  // with the start at -0.1: 0.6 s after showing
}  // namespace

void dialogTexts::start() {
  if (falseActive) object().setActive(false);
}

void dialogTexts::update() {
  engine::World& w = world();
  if (!alwaysOn) {
    // Repeated each frame, because the box that opened this one set the time scale back to 1 as it
    // closed.
    w.setTimeScale(0);
    auto* input = w.module<engine::Input>();
    if (input && input->touchBegan() && timer > kTouchDelay) {
      w.setTimeScale(1);
      if (engine::Object* next = nextObject.get()) next->setActive(true);
      object().setActive(false);
      if (finishStage) w.find("_MainConfig")->require<MainConfig>().Victory();
    }
  }
  // Real time is needed here: scaled time stands still during the pause and the delay would never
  // pass.
  timer += w.time().realDeltaTime;
}

void dialogTexts::describe(engine::TypeBuilder<dialogTexts>& b) {
  b.looksUp({"_MainConfig"});
  using D = dialogTexts;
  b.field("dialogText", &D::dialogText).field("nextObject", &D::nextObject);
  b.field("falseActive", &D::falseActive).field("alwaysOn", &D::alwaysOn);
  b.field("finishStage", &D::finishStage).field("eng", &D::eng).field("rus", &D::rus);
  b.field("timer", &D::timer);
}

}  // namespace game
