// The character sub-page: the levels shown, the price of the next level, the
// level-up button's state, the purchase through the menu and the skill draw.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "game/menus/character_upgrade.h"
#include "menu_fixture.h"

namespace {

using game::kSkillKeys;
using game::keys::kCharLevel;
using game::keys::kGem;
using menu_testing::MenuTest;

constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};

class CharacterTest : public MenuTest {
 protected:
  engine::Object& levelUp() { return h.find("b_skillLevelUp"); }
  engine::Color levelUpTint() { return levelUp().require<engine::SpriteRenderer>().color; }
  int skillSum() {
    int sum = 0;
    for (std::string_view key : kSkillKeys) sum += store().getInt(key);
    return sum;
  }
};

TEST_F(CharacterTest, ThePriceAndTheButtonFollowTheLevelAndTheGems) {
  existingProfile();
  struct Case {
    int level, gems;
    const char* price;
    bool active;
  };
  for (const Case& c : {Case{1, 32, "32", true}, Case{1, 31, "32", false}, Case{10, 50, "50", true},
                        Case{10, 49, "50", false}}) {
    SCOPED_TRACE(std::to_string(c.level) + " with " + std::to_string(c.gems) + " gems");
    store().setInt(kCharLevel, c.level);
    store().setInt(kGem, c.gems);
    store().setInt(game::keys::kCritDamage, 3);
    openMenu();
    EXPECT_EQ(label("t_costGemUpgrade"), c.price);
    EXPECT_EQ(label("t_charLevel"), std::to_string(c.level));
    EXPECT_EQ(label("t_s_critDamage"), "3");
    EXPECT_EQ(label("t_s_maxHp"), "0");
    EXPECT_EQ(levelUp().tag(), c.active ? "Button" : "Untagged");
    EXPECT_EQ(levelUpTint(), c.active ? kGreen : kGrey);
  }
}

TEST_F(CharacterTest, TheFirstStartShowsLevelOneAtThirtyTwoGems) {
  openMenu();
  EXPECT_EQ(label("t_charLevel"), "1");
  EXPECT_EQ(label("t_costGemUpgrade"), "32");
  EXPECT_EQ(levelUp().tag(), "Untagged");  // 15 gems on a fresh profile
}

TEST_F(CharacterTest, EachPurchaseRaisesOneSkillAndThePriceThenTheGemsRunShort) {
  existingProfile();
  store().setInt(kCharLevel, 1);
  store().setInt(kGem, 32 + 34 + 20);
  openMenu();
  press("b_items");
  press("b_character");
  press("b_skillLevelUp");
  EXPECT_EQ(gems(), 34 + 20);
  EXPECT_EQ(store().getInt(kCharLevel), 2);
  EXPECT_EQ(skillSum(), 1);
  EXPECT_EQ(label("t_costGemUpgrade"), "34");
  EXPECT_EQ(label("t_gem"), "54");
  EXPECT_EQ(levelUp().tag(), "Button");
  // The rising skill's row shows its level and gets the burst.
  for (std::string_view key : kSkillKeys)
    EXPECT_EQ(label("t_s_" + std::string(key)), std::to_string(store().getInt(key)));
  EXPECT_TRUE(h.find("100.Character").child("skillEffect(Clone)"));

  h.step(60);  // the press effect settles before the next press
  press("b_skillLevelUp");
  EXPECT_EQ(gems(), 20);
  EXPECT_EQ(skillSum(), 2);
  EXPECT_EQ(label("t_costGemUpgrade"), "36");
  EXPECT_EQ(levelUp().tag(), "Untagged");
  EXPECT_EQ(levelUpTint(), kGrey);
  // An untagged button is no button: another press buys nothing.
  h.step(60);
  press("b_skillLevelUp");
  EXPECT_EQ(gems(), 20);
  EXPECT_EQ(store().getInt(kCharLevel), 3);
}

// An edited level costs at least what level 0 costs, and at most every gem:
// a purchase never pays out, and the price never wraps.
TEST_F(CharacterTest, AnEditedLevelIsPricedBetweenLevelZerosPriceAndTheTop) {
  existingProfile();
  struct Case {
    int level, gems;
    const char* price;
    int gemsAfter;
  };
  for (const Case& c :
       {Case{-1000, 100, "30", 70}, Case{INT_MIN, 100, "30", 70},
        Case{1073741809, 100, "2147483647", 100}, Case{INT_MAX, INT_MAX, "2147483647", 0}}) {
    SCOPED_TRACE(c.level);
    store().setInt(kCharLevel, c.level);
    store().setInt(kGem, c.gems);
    openMenu();
    EXPECT_EQ(label("t_costGemUpgrade"), c.price);
    press("b_items");
    press("b_character");
    press("b_skillLevelUp");
    EXPECT_EQ(gems(), c.gemsAfter);
  }
}

// 4000 draws, 500 expected per skill (standard deviation about 21): a draw
// that leaves a skill out, or doubles one, falls outside.
TEST_F(CharacterTest, EverySkillIsDrawnOneTimeInEight) {
  existingProfile();
  store().setInt(kCharLevel, 1);
  openMenu();
  auto& character = h.find("100.Character").require<game::characterUpgrade>();
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) character.RandomSkill();
  for (std::string_view key : kSkillKeys) {
    EXPECT_GT(store().getInt(key), 420) << key;
    EXPECT_LT(store().getInt(key), 580) << key;
  }
  EXPECT_EQ(skillSum(), store().getInt(kCharLevel) - 1);
}

}  // namespace
