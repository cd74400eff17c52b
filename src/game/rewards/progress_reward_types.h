#pragma once
// The rewards of long play: the prize wheel and the achievement rows.
namespace game {

void registerProgressRewardTypes();

}  // namespace game
