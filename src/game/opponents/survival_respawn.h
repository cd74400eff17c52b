#pragma once
// The survival arena's supply of enemies, on "_MainConfig": a bot from the
// template on the first frame and one more after every change of the kill
// count, at the spawn point chosen by the player's side of x = -27; none
// once the player's fighter is gone.
#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace game {

class survivalRespawn : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<survivalRespawn>& b);

  engine::ObjectRef botPrefab;  // set in the scene: a whole fighter with BOT and SetBotSurvival
  engine::ObjectRef HERO;       // the player's main body
  engine::ObjectRef resp;       // where the next bot appears
  int death = 0;
  int oldDeath = 0;
  bool needResp = false;

  void start() override;
  void update() override;

  // resp = "resp2" while the player is left of x = -27, else "resp1".
  void CheckHeroPos();
};

}  // namespace game
