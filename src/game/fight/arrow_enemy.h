#pragma once
// The off-screen enemy arrow, made as a child of an enemy: it leaves the
// enemy at start and sits on the player's fighter, pointing its x axis (the
// tip of the "arrow/enemy" art) at the enemy while the enemy is more than 20
// units away; nearer, it is parked out of view.
#include "engine/core/component.h"

namespace game {

class arrowEnemy : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<arrowEnemy>& b);

  engine::ObjectRef parentBot;
  engine::ObjectRef Hero;

  void start() override;
  void update() override;
};

}  // namespace game
