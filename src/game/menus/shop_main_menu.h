#pragma once
// The weapon shop's daily rotation, at the menu's creation (before the shop
// slots start): on a day of the month other than the stored "weaponChange",
// four new weapon numbers for "weaponShop1" to "weaponShop4".
#include "engine/core/component.h"

namespace game {

class ShopMainMenu : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<ShopMainMenu>& b);

  void awake() override;
};

}  // namespace game
