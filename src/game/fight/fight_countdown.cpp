#include "game/fight/fight_countdown.h"

#include <string>

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/render/text_label.h"
#include "game/fight/main_config.h"

namespace game {

namespace {
constexpr int kCount = 3;
}  // namespace

void fightCountdown::awake() {
  // A restart from the pause menu arrives at game speed 0; a fight scene
  // begins at normal speed, or the count would never run. Before any start
  // step, so an offer that pauses the new fight at its start keeps it paused.
  world().setTimeScale(1);
}

void fightCountdown::start() {
  label->setActive(true);
  label->require<engine::TextLabel>().text = std::to_string(kCount);
}

void fightCountdown::update() {
  // A held count hides: a lesson's word or the pause menu shows alone.
  const bool running = world().timeScale() > 0;
  label->setActive(running);
  if (!running) return;
  timer += world().deltaTime();
  const float countEnd = kCount * stepSeconds;
  auto& text = label->require<engine::TextLabel>();
  if (timer < countEnd) {
    text.text = std::to_string(kCount - static_cast<int>(timer / stepSeconds));
    return;
  }
  text.text = "FIGHT!";
  if (!fired) {
    requireMainConfig(world()).startFight = true;
    fired = true;
  }
  if (timer >= countEnd + fightSeconds) {
    label->setActive(false);
    setEnabled(false);
  }
}

void fightCountdown::describe(engine::TypeBuilder<fightCountdown>& b) {
  using C = fightCountdown;
  b.field("label", &C::label)
      .field("stepSeconds", &C::stepSeconds)
      .field("fightSeconds", &C::fightSeconds)
      .field("timer", &C::timer)
      .field("fired", &C::fired);
}

}  // namespace game
