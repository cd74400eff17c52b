#include "game/menus/menu.h"

#include <string>

#include "engine/core/world.h"
#include "engine/render/text_label.h"
#include "game/profile/keys.h"

namespace game {

void Menu::SetGoldGem(int gold, int gem) {
  engine::World& w = world();
  engine::Store& store = w.store();
  // Balances saturate rather than wrap at the 32-bit limits.
  if (gold != 0) store.addInt(keys::kGold, gold);
  if (gem != 0) store.addInt(keys::kGem, gem);
  w.find("t_gold")->require<engine::TextLabel>().text = std::to_string(store.getInt(keys::kGold));
  w.find("t_gem")->require<engine::TextLabel>().text = std::to_string(store.getInt(keys::kGem));
}

void registerMenuTypes() {
  // SetGoldGem takes two numbers, so it is called by reference, never by name.
  engine::types().add<Menu>("Menu");
}

}  // namespace game
