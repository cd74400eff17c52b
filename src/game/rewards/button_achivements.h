#pragma once
// One row of the achievements page. At the menu's start the row judges its
// goal: open (0), reached with the reward waiting (1, a green button), or
// collected (2, grey). A touch on a waiting row pays it once (GetAchiv).
#include <string>

#include "engine/core/component.h"

namespace game {

class buttonAchivements : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<buttonAchivements>& b);

  std::string pref;  // the row's profile key, "ach1" .. "ach12"
  engine::ObjectRef locks;
  engine::ObjectRef buttn;
  engine::ObjectRef img_reward;

  void start() override;
  void GetAchiv();

 private:
  void showCollected();
  void offerReward();
};

}  // namespace game
