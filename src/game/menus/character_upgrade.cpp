/*
 * Shows the fighter's level, its eight skill levels and the price of the next level, read from the
 * profile store, and raises them. UpdateSkillsInfo reads the store and repaints the page;
 * RandomSkill adds the levels and shows what was drawn. RandomSkill takes no gems and leaves the
 * page's numbers as they were, so the payment and a following UpdateSkillsInfo are up to its
 * caller.
 */
#include "game/menus/character_upgrade.h"

#include <algorithm>
#include <string>

#include "engine/core/math.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/widgets/button_tints.h"
#include "game/widgets/price_need.h"
#include "game/widgets/reward_card.h"

namespace game {

namespace {

constexpr float kEffectSeconds = 1.5f;  // the rising skill's burst is gone by then

void showNumber(engine::World& w, std::string_view label, int value) {
  w.find(label)->require<engine::TextLabel>().text = std::to_string(value);
}

}  // namespace

// The 2LL makes the sum 64-bit, so a huge level is clamped to the int range instead of
// overflowing. Level 5 costs 2 x 5 + 30 = 40 gems, level -3 costs 30.
int skillLevelPrice(int charLevel) {
  // An edited level below 0 costs what level 0 costs: a price never pays out.
  return engine::clampedInt(2LL * std::max(charLevel, 0) + 30);
}

void characterUpgrade::start() {
  // At start rather than creation: a fresh profile's first start (the menu's
  // creation step) has written "charLevel" by then.
  UpdateSkillsInfo();
}

void characterUpgrade::UpdateSkillsInfo() {
  engine::World& w = world();
  engine::Store& store = w.store();
  for (std::string_view key : kSkillKeys)
    showNumber(w, "t_s_" + std::string(key), store.getInt(key));
  const int level = store.getInt(keys::kCharLevel);
  showNumber(w, "t_charLevel", level);
  const int price = skillLevelPrice(level);
  showNumber(w, "t_costGemUpgrade", price);
  engine::Object& button = *w.find("b_skillLevelUp");
  const bool affordable = store.getInt(keys::kGem) >= price;
  button.require<engine::SpriteRenderer>().color =
      affordable ? kEnabledButtonTint : kDisabledButtonTint;
  // Tint and tag follow the same test, so the button's look and its tag agree; gems equal to the
  // price are enough.
  button.setTag(affordable ? "Button" : "Untagged");
  if (auto* need = button.get<PriceNeed>()) need->price = price;
}

void characterUpgrade::RandomSkill() {
  engine::World& w = world();
  engine::Store& store = w.store();
  store.addInt(keys::kCharLevel, 1);
  // The end is excluded, so the draw gives 1 to 8, and the minus 1 below turns that into index 0
  // to 7.
  const int skill = w.random().range(1, 9);
  const std::string_view key = kSkillKeys[static_cast<size_t>(skill - 1)];
  store.addInt(key, 1);
  engine::ObjectRef effect = w.instantiate(upgradeEffect, w.find(key)->position(),
                                           upgradeEffect->rotation(), object().ref());
  w.destroy(effect, kEffectSeconds);
  // The level is read back after the addition above, so the card carries the new one.
  RewardCard::show(w, "level", {{std::string(key), 1}}, store.getInt(keys::kCharLevel));
}

void characterUpgrade::describe(engine::TypeBuilder<characterUpgrade>& b) {
  b.field("upgradeEffect", &characterUpgrade::upgradeEffect)
      .op("UpdateSkillsInfo", &characterUpgrade::UpdateSkillsInfo)
      .op("RandomSkill", &characterUpgrade::RandomSkill)
      .looksUp({"maxHp", "stunLess", "lifeSteal", "speed", "backDamage", "chanceRevive", "regenHp",
                "critDamage", "t_s_maxHp", "t_s_stunLess", "t_s_lifeSteal", "t_s_speed",
                "t_s_backDamage", "t_s_chanceRevive", "t_s_regenHp", "t_s_critDamage",
                "t_charLevel", "t_costGemUpgrade", "b_skillLevelUp"});
}

}  // namespace game
