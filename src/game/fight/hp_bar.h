#pragma once
// The health-bar display of a fighter, made as a child of its main body: at
// start it leaves the body (so it does not turn with it), binds its bar to the
// fighter's Stats through "SetHpBar" and, over a bot, turns red; then it
// follows the body every frame.
#include "engine/core/component.h"

namespace game {

class hpBar : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<hpBar>& b);

  engine::ObjectRef hpbar;  // the bar sprite object, scaled on x by Stats
  engine::ObjectRef parnt;  // the main body followed

  void start() override;
  void update() override;
};

// The trailing second bar: its scale lags behind mainHpBar's, showing recent damage.
class lerpVector3 : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<lerpVector3>& b);

  engine::ObjectRef mainHpBar;

  void update() override;
};

}  // namespace game
