#pragma once
// The wallet: gold and gems in the profile. Every change goes through here so
// the counts saturate at the 32-bit limits instead of wrapping, and whoever
// shows them hears of it: components that registered the operation
// kShowWalletOperation (the menu's counters) are called with no argument.
#include <string_view>

#include "engine/core/world.h"

namespace game {

inline constexpr std::string_view kShowWalletOperation = "ShowWallet";

// Adds to "gold" and "gem" (negative amounts spend; callers check balances
// first), then tells the wallet's viewers. 0 and 0 only tells them.
void addGoldGem(engine::World& world, int gold, int gem);
// Tells the wallet's viewers to show the balances again, after something
// else (a payment of many resources) wrote them.
void showWallet(engine::World& world);

}  // namespace game
