#include "game/profile/wallet.h"

#include "game/profile/keys.h"

namespace game {

void addGoldGem(engine::World& world, int gold, int gem) {
  engine::Store& store = world.store();
  if (gold != 0) store.addInt(keys::kGold, gold);
  if (gem != 0) store.addInt(keys::kGem, gem);
  // A payment and what it bought are committed together, to last a power cut.
  store.requireDurableCommit();
  showWallet(world);
}

void showWallet(engine::World& world) {
  world.broadcast(kShowWalletOperation);
}

}  // namespace game
