#pragma once
// Registers the payouts' components: the reward window GetResources, the prize
// wheel and the achievement rows (idempotent).
namespace game {

void registerRewardTypes();

}  // namespace game
