/*
 * Adds eight opponent components to the engine's shared type registry, pairing each class with a
 * string name and with its own static describe function, which binds that type's fields.
 */
#include "game/opponents/opponent_types.h"

#include "engine/core/type_registry.h"
#include "game/opponents/autoplay_pilot.h"
#include "game/opponents/bot_brain.h"
#include "game/opponents/bot_move_pivot.h"
#include "game/opponents/set_bot_params.h"
#include "game/opponents/set_bot_story_mode.h"
#include "game/opponents/set_bot_survival.h"
#include "game/opponents/story_spawn_enemy.h"
#include "game/opponents/survival_respawn.h"

namespace game {

void registerOpponentTypes() {
  engine::TypeRegistry& t = engine::types();
  t.add<BOT>("BOT", &BOT::describe);
  t.add<BotMovePivot>("BotMovePivot", &BotMovePivot::describe);
  t.add<SetBotParams>("SetBotParams", &SetBotParams::describe);
  t.add<SetBotStoryMode>("SetBotStoryMode", &SetBotStoryMode::describe);
  t.add<SetBotSurvival>("SetBotSurvival", &SetBotSurvival::describe);
  t.add<StorySpawnEnemy>("StorySpawnEnemy", &StorySpawnEnemy::describe);
  // The name is a separate literal, so renaming the class does not change it; this one and the
  // next start in lower case, as their classes do.
  t.add<survivalRespawn>("survivalRespawn", &survivalRespawn::describe);
  t.add<autoplayPilot>("autoplayPilot", &autoplayPilot::describe);
}

}  // namespace game
