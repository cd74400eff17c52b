#pragma once
// The character sub-page on "100.Character": levels of the player's fighter
// bought with gems, each raising one of eight skills drawn at random. The
// level-up button itself belongs to the menu, which calls RandomSkill and
// UpdateSkillsInfo here by name.
#include <array>
#include <string_view>

#include "engine/core/component.h"
#include "game/profile/keys.h"

namespace game {

// The skills in the order of the draw (1 to 8); each skill's row on the
// page is named after its key, its level label "t_s_" + key.
inline constexpr std::array<std::string_view, 8> kSkillKeys = {
    keys::kMaxHp,      keys::kStunLess,     keys::kLifeSteal, keys::kSpeed,
    keys::kBackDamage, keys::kChanceRevive, keys::kRegenHp,   keys::kCritDamage};

// Gems for the next level: 2 x "charLevel" + 30.
int skillLevelPrice(int charLevel);

class characterUpgrade : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<characterUpgrade>& b);

  engine::ObjectRef upgradeEffect;

  void start() override;
  // The levels, the price and the level-up button's state.
  void UpdateSkillsInfo();
  // One level more, and one more of a skill drawn 1 in 8.
  void RandomSkill();
};

}  // namespace game
