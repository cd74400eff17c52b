#pragma once
// Story enemies one at a time: every listed enemy but the first waits hidden,
// and each time the current one dies the next appears at whichever spawn
// point is farther from the player.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace game {

class StorySpawnEnemy : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<StorySpawnEnemy>& b);

  // Set in the scene: the enemies' main bodies in order of appearance; each
  // entry's parent is that enemy's root.
  std::vector<engine::ObjectRef> Enemys;
  engine::ObjectRef spawn1;
  engine::ObjectRef spawn2;
  engine::ObjectRef hero;  // the player's main body
  int numEnemy = 0;        // the enemy fighting now

  void awake() override;
  void update() override;

  // Shows the next enemy, if there is one and the player's fighter is still
  // there, at the spawn point farther from the player (spawn2 on a tie).
  void ChechSpawns();
};

}  // namespace game
