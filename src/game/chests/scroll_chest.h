#pragma once
// The scroll chest window of a fight ("ChestOpenScrollInGame"): it opens
// after 1.5 s onto the scroll and its two buttons and grants nothing itself;
// "b_receiveScroll" asks for the video that pays the scroll.
#include "engine/core/component.h"

namespace game {

class ChestAnimScrollInGame : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<ChestAnimScrollInGame>& b);

  engine::ObjectRef ChestAnim;
  engine::ObjectRef GetWeapon;  // the scroll and its buttons
  float timer = 0;
  int step = 0;

  void awake() override;
  void update() override;
};

}  // namespace game
