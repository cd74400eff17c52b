#include "game/menus/menu.h"

#include <string>

#include "engine/core/world.h"
#include "engine/render/text_label.h"
#include "game/profile/keys.h"
#include "game/profile/wallet.h"

namespace game {

void Menu::SetGoldGem(int gold, int gem) {
  addGoldGem(world(), gold, gem);
}

void Menu::ShowWallet() {
  engine::World& w = world();
  engine::Store& store = w.store();
  w.find("t_gold")->require<engine::TextLabel>().text = std::to_string(store.getInt(keys::kGold));
  w.find("t_gem")->require<engine::TextLabel>().text = std::to_string(store.getInt(keys::kGem));
}

void registerMenuTypes() {
  // SetGoldGem takes two numbers, so it is called by reference, never by name.
  engine::types().add<Menu>(
      "Menu", [](auto& b) { b.op(std::string(kShowWalletOperation), &Menu::ShowWallet); });
}

}  // namespace game
