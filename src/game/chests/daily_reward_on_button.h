#pragma once
// A chest button of the shop ("b_shopItem"). A free one opens its chest
// after a watched video, once per day of the month, and is gone until the
// next day; a gem-priced one opens it whenever the player pays. A button
// moved off local x 0 (by the video outcomes) goes back and grants.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class dailyRewardOnButton : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<dailyRewardOnButton>& b);

  std::string prefsName;  // free buttons: the day of the month of the last claim
  engine::ObjectRef ChestOpen;
  int chestType = 0;  // 0: the button opens no chest
  int chestAmount = 0;
  int priceGems = 0;  // above 0: gem-priced, no daily limit
  engine::ObjectRef textPrice;
  int curDay = 0;
  engine::Vec3 startedPosLocal;

  void awake() override;
  void start() override;
  void update() override;

  // Called by name by the menu when the button is pressed.
  void ButtonPress();
  void GetReward();

 private:
  void startStep();
  bool gemPriced() const { return priceGems > 0; }
};

}  // namespace game
