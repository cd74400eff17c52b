// Every reward paid without a window of its own says what it gave on the one
// card at the top of the screen: the wheel's prize, the social page's gold
// and gems, a craft, a character level and the fight's x3 video.
#include "game/widgets/reward_card.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/canvas_text.h"
#include "game/fight/main_config.h"
#include "game/host/ombrel_manager.h"
#include "game/host/reward_callback.h"
#include "game/menus/craft_item.h"
#include "game/rewards/get_resources.h"
#include "menu_fixture.h"

namespace {

namespace keys = game::keys;
using menu_testing::MenuTest;

// The helpers return the card as plain strings, title first, so a test can compare a whole card,
// line order included, in one expectation.
struct RewardCardTest : MenuTest {
  // The card's title and lines while it shows; empty when it is hidden.
  std::vector<std::string> card() {
    engine::Object& c = *h.find("RewardCard").child("card");
    if (!c.activeInHierarchy()) return {};
    std::vector<std::string> out = {c.child("title")->require<engine::CanvasText>().text};
    // Inactive line objects are skipped, so the size of the result counts the title plus the lines
    // in use, not the slots the card has.
    for (const engine::ObjectRef& line : c.child("lines")->children())
      if (line->activeSelf()) out.push_back(line->require<engine::CanvasText>().text);
    return out;
  }
  // Counts 60 frames to the second and drops any fraction of a frame: 0.25 s is 15 frames.
  void seconds(float s) { h.step(static_cast<int>(s * 60)); }
};

TEST_F(RewardCardTest, TheWheelsPrizeAndTheSocialRewardShowWhatTheyPaid) {
  existingProfile();
  store().setInt(keys::kGem, 12);
  store().setInt(keys::kGold, 0);
  openMenu();
  press("b_spinMenu");
  press("b_spin");
  EXPECT_TRUE(card().empty()) << "nothing before the wheel stops";
  seconds(2.6f);
  const std::vector<std::string> prize = card();
  ASSERT_EQ(prize.size(), 2u);
  EXPECT_EQ(prize[0], "PRIZE");
  // Gold was set to 0 before the spin, so any gold here came from the wheel. The test takes
  // whichever prize comes and checks the card against its kind.
  const int gold = store().getInt(keys::kGold);
  const std::vector<std::string> kinds = {"+1 upgrade scrolls", "+50 wood", "+50 iron",
                                          "+50 lava",           "+50 rock", "+50 diamonds",
                                          "+50 powder"};
  if (gold > 0)
    EXPECT_EQ(prize[1], "+4000 gold");
  else
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), prize[1]), kinds.end()) << prize[1];
  seconds(3);
  // This also clears the way for the social reward below, whose card can't then be mistaken for
  // the prize's.
  EXPECT_TRUE(card().empty()) << "the card goes by itself";

  press("b_info");
  press("b_insta");
  seconds(2.5f);
  EXPECT_EQ(card(), (std::vector<std::string>{"THANKS FOR FOLLOWING!", "+3000 gold", "+40 gems"}));
}

TEST_F(RewardCardTest, ACraftAndACharacterLevelSayWhatTheyMade) {
  existingProfile();
  store().setInt(keys::kGem, 32);
  openMenu();
  press("b_items");
  press("b_craft");
  auto& rune = h.find("card_fireRune").require<game::craftItem>();
  // The stock below covers the other seven costs but no gems, so a gem price would spoil the
  // setup.
  ASSERT_EQ(rune.gem, 0);
  // Stocks exactly the price, read from the item itself, so the test holds when the costs are
  // retuned.
  store().setInt(keys::kWood, rune.wood);
  store().setInt(keys::kIron, rune.iron);
  store().setInt(keys::kRock, rune.rock);
  store().setInt(keys::kPowder, rune.powder);
  store().setInt(keys::kLava, rune.lava);
  store().setInt(keys::kDiamond, rune.diamond);
  store().setInt(keys::kGold, rune.gold);
  press("card_fireRune");
  press("b_craftItem");
  EXPECT_EQ(card(), (std::vector<std::string>{"CRAFTED", "+1 fire runes"}));

  press("b_character");
  press("b_skillLevelUp");
  // Nothing waits for the craft's card to go: the level's card must replace it, not add to its
  // lines.
  const std::vector<std::string> level = card();
  ASSERT_EQ(level.size(), 2u);
  EXPECT_EQ(level[0], "LEVEL " + std::to_string(store().getInt(keys::kCharLevel)));
  // Only the amount is compared; what the level raised is left open.
  EXPECT_EQ(level[1].substr(0, 3), "+1 ");
}

TEST_F(RewardCardTest, TheFightsVideoSaysWhatItPaidTwiceMore) {
  existingProfile();
  store().setString(keys::kStoryLevel, "3");
  ASSERT_TRUE(h.load("3"));
  h.step(2);
  game::MainConfig& match = game::requireMainConfig(h.world());
  // At most ten rounds of 15 frames, so a fight that never ends fails the assertion below instead
  // of hanging.
  for (int round = 0; round < 10 && !match.gameEnd; ++round) {
    support::knockOutBots(h.world());
    seconds(0.25f);
  }
  ASSERT_TRUE(match.gameEnd);
  seconds(6);
  const auto& window = h.find("GetResourcesPlayMode").require<game::GetResources>();
  const int gold = window.goldGet;
  // Watched at once: the ads are off, so the answer comes as the host's would.
  game::offerRewardedVideo(h.world(), game::outcomes::kGetResourcesPlaymode);
  h.world().find("AdService")->require<game::OmbrelManager>().OnReward("1");
  h.step(1);
  const std::vector<std::string> paid = card();
  // More lines may follow the gold, so only a minimum is asked.
  ASSERT_GE(paid.size(), 2u);
  EXPECT_EQ(paid[0], "PAID TWICE MORE");
  // The fight has already paid once, so x3 adds two more shares: 500 gold won shows "+1000 gold".
  EXPECT_EQ(paid[1], "+" + std::to_string(2 * gold) + " gold");
}

}  // namespace
