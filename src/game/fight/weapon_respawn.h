#pragma once
// Lays the player's equipped weapon free at this spawner's place before the
// first frame, with the item record's upgrades to follow (AdditionalStats),
// then removes itself.
#include <string>

#include "engine/core/component.h"

namespace game {

class weaponRespawn : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<weaponRespawn>& b);

  engine::ObjectRef weaponCollector;
  std::string weapon;  // the equipped item record

  void start() override;
};

}  // namespace game
