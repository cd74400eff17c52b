#pragma once
// Outfitting of the bots of the multiplayer-style arenas, on a bot's
// "_BodyMain" next to its BOT: at the bot's creation, the profile's "winCoef"
// selects the difficulty, weapon, skin and, from 10 up, random bonuses.
#include "engine/core/component.h"

namespace game {

class SetBotParams : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<SetBotParams>& b);

  int winCoef = 0;
  bool mode5 = false;     // set in the scene: the five-fighter arenas
  bool noweapon = false;  // set in the scene: the arena without weapons

  // Runs before the brain's start-up reads Difficult.
  void awake() override;
};

}  // namespace game
