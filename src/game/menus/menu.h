#pragma once
// The main menu's controller on "Menu". For now it carries the gold and gem
// primitive that fights and rewards use.
#include "engine/core/component.h"

namespace game {

class Menu : public engine::Component {
 public:
  // Adds to "gold" and "gem" (negative spends; callers check balances) and
  // shows both balances on "t_gold" and "t_gem".
  void SetGoldGem(int gold, int gem);
  // Shows the wallet on "t_gold" and "t_gem"; the wallet calls it after every change.
  void ShowWallet();
};

void registerMenuTypes();

}  // namespace game
