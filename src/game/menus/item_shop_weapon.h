#pragma once
// One slot of the weapon shop: the weapon number in the profile key
// prefsName, its picture, its gem price from the catalogue and its
// background tinted by tier. Its child button "b_buyWeap" buys it (BuyItem);
// a bought slot is gone until the menu loads again.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace game {

class itemShopWeapon : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<itemShopWeapon>& b);

  std::string prefsName;  // "weaponShop1" to "weaponShop4"
  engine::ObjectRef textPrice;
  int price = 0;
  int weapNum = 0;
  engine::ObjectRef sdwWeapon;  // the child "bgWeapon"

  void start() override;
  // Too few gems open the shop's gem page instead. A slot whose start did not
  // finish (a weapon number outside the catalogue) sells nothing.
  void BuyItem();

 private:
  bool stocked_ = false;
};

}  // namespace game
