#pragma once
// Outfitting of survival bots, on a bot's "_BodyMain" next to its BOT: at the
// bot's creation, the kill count of "_MainConfig" selects the difficulty,
// weapon, skin, health and, from 10 kills up, random bonuses; the bot then
// fights at once.
#include "engine/core/component.h"

namespace game {

class SetBotSurvival : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<SetBotSurvival>& b);

  int winCoef = 0;  // the kill count when the bot was created
  bool noweapon = false;

  // Runs before the brain's start-up reads Difficult.
  void awake() override;
};

}  // namespace game
