/*
 * Changes the stored gold and gem counts, skipping a zero amount, and broadcasts afterwards so
 * viewers find the new balances.
 */
#include "game/profile/wallet.h"

#include "game/profile/keys.h"

namespace game {

void addGoldGem(engine::World& world, int gold, int gem) {
  engine::Store& store = world.store();
  if (gold != 0) store.addInt(keys::kGold, gold);
  if (gem != 0) store.addInt(keys::kGem, gem);
  showWallet(world);
}

void showWallet(engine::World& world) {
  world.broadcast(kShowWalletOperation);
}

}  // namespace game
