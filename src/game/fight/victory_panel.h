#pragma once
// The end-of-fight panel (victory or defeat): title after 1 s, then the
// rewards fading in, then the buttons. It asks for a banner while shown.
#include "engine/core/component.h"

namespace game {

class victoryMainPrefab : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<victoryMainPrefab>& b);

  engine::ObjectRef resurces;
  engine::ObjectRef resurcesBg;
  engine::ObjectRef resurcesContain;
  engine::ObjectRef textVictory;
  bool defeat = false;
  float timer = 0;
  float timer2 = 0;
  int step = 0;

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;
};

}  // namespace game
