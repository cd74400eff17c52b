#pragma once
// The skin catalogue on "_SkinCollector": parallel lists by skin number.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace game {

class SkinCollector : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<SkinCollector>& b);

  std::vector<int> skinPrice;
  std::vector<engine::ArtId> head;
  std::vector<engine::ArtId> body;
  std::vector<engine::ArtId> hand;
  std::vector<engine::ArtId> leg;
  std::vector<std::string> skinName;
  std::vector<int> hpBonus;
};

}  // namespace game
