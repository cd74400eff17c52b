#pragma once
// Outfitting of story bots, on a bot's "_BodyMain" next to its BOT: at the
// bot's creation, the story level beyond 16 sets the size of random bonuses
// on a strong weapon and on the fighter, who then fights at once.
#include "engine/core/component.h"

namespace game {

class SetBotStoryMode : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<SetBotStoryMode>& b);

  int winCoef = 0;  // "StoryLevel" - 16
  bool noweapon = false;

  // Runs before the brain's start-up reads Difficult.
  void awake() override;
};

}  // namespace game
