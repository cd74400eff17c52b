#pragma once
// A priced button that says whether the wallet covers it: while the count
// under key is short of price the button turns grey and its child "t_need"
// says how much more is needed ("need 54 more", the number standing where
// the data's text has one); once it is covered the button takes its own
// colour back and the line goes. What the button does is its owner's: this
// only shows it. The owner sets price when it knows it (a chest's, a shop
// slot's); a fixed price is data.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class PriceNeed : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<PriceNeed>& b);

  int price = 0;
  std::string key = "gem";  // the profile count that pays
  bool tint = true;         // false: the owner tints the button itself

  void start() override;
  void update() override;

 private:
  engine::Color own_;    // the button's colour while it is covered
  std::string need_;     // "t_need"'s text as the data gives it
  int shownShort_ = -1;  // the shortfall shown now; -1 before the first frame
};

}  // namespace game
