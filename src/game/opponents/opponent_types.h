#pragma once
// Registers the opponents' components: BOT, BotMovePivot, the outfitting
// SetBotParams, SetBotStoryMode and SetBotSurvival, the spawners
// StorySpawnEnemy and survivalRespawn, and autoplayPilot (idempotent).
namespace game {
void registerOpponentTypes();
}  // namespace game
