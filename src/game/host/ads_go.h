#pragma once
// The ad placeholder on "ADS", kept alive across scenes. It can send the run
// on to another scene on its first frame and says whether a rewarded video
// is ready.
#include <string>

#include "engine/core/component.h"

namespace game {

class ads_go : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<ads_go>& b);

  std::string redirectToScene;  // loaded on the first frame; empty for none
  bool rewardReady = false;
  int loads = 0;  // 1 once the first frame has run

  void awake() override;
  void update() override;
};

}  // namespace game
