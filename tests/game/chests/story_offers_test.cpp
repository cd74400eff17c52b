// The rewards of story fights beyond the victory panel: the bonus-weapon and
// bonus-scroll chests before it, and the in-fight weapon offer every third
// story fight, with their videos watched and skipped.
#include <string>

#include "engine/core/world.h"
#include "game/chests/reward_weapon_in_game.h"
#include "game/fight/main_config.h"
#include "game/profile/weapon_collector.h"
#include "reward_fixture.h"

namespace {

using reward_testing::kSecond;
using reward_testing::RewardTest;
namespace keys = game::keys;

// Sets up story fights on a given scene and stored level. The videos are off unless a subclass
// passes its own policy.
class StoryTest : public RewardTest {
 protected:
  explicit StoryTest(engine::AdPolicy ads = engine::AdPolicy::Off) : RewardTest(ads) {}
  // A story fight of scene `scene` while "StoryLevel" reads `level`.
  void fight(const std::string& scene, const std::string& level) {
    existingProfile();
    // The scene and the stored level are set apart, so a test can play scene 20 while the profile
    // stands at level 41. Both entries are in the store before the load, for the scene to find at
    // its start.
    store().setString(keys::kStoryLevel, level);
    load(scene);
    seconds(5);  // the countdown
  }
  bool panelShown() { return !h.world().tryFind("victoryMainPrefab").empty(); }
};

TEST_F(StoryTest, ABonusWeaponChestComesBeforeTheVictoryPanelOnLevelFive) {
  fight("5", "5");
  winTheFight();
  EXPECT_FALSE(panelShown());
  // 96 frames, just past a wait of 1.5 s. The second wait below gives the opened chest the same
  // time to hand over its weapon.
  seconds(1.6f);
  ASSERT_TRUE(h.world().tryFind("ChestOpenInGame(Clone)"));
  EXPECT_EQ(store().getInt(keys::kHaveNewWeap), 1);
  seconds(1.6f);
  // The starting weapon and the new one. The list runs oldest first, so back() is the weapon from
  // the chest.
  ASSERT_EQ(ownedWeapons().size(), 2u);
  EXPECT_EQ(ownedWeapons().back(), 3);
  press("b_equip");
  // Equipping stores the item's key, not its weapon number; the last item's number is kept as an
  // int, hence the conversion.
  EXPECT_EQ(store().getString(keys::kWeapon), std::to_string(store().getInt(keys::kLastItem)));
  EXPECT_FALSE(h.world().tryFind("ChestOpenInGame(Clone)"));
  EXPECT_TRUE(panelShown());
}

TEST_F(StoryTest, OffTheScrollLevelsTheVictoryPanelComesAtOnce) {
  // Same scene as in the scroll chest test below, but at level 41: the stored level decides about
  // the chest, not the scene.
  fight("20", "41");
  winTheFight();
  EXPECT_TRUE(panelShown());
  // Gives a late chest time to turn up behind the panel.
  seconds(3);
  EXPECT_FALSE(h.world().tryFind("ChestOpenScrollInGame(Clone)"));
}

class ScrollVideoTest : public StoryTest, public ::testing::WithParamInterface<engine::AdPolicy> {
 protected:
  // GetParam() is static and set before the fixture is built, so it can be used here although the
  // parameter base is constructed after StoryTest.
  ScrollVideoTest() : StoryTest(GetParam()) {}
};

TEST_P(ScrollVideoTest, TheScrollChestAfterAVictoryOnLevelTwenty) {
  fight("20", "20");
  winTheFight();
  seconds(3.5f);  // the interstitial, the dialog's 1.5 s, the chest's 1.5 s
  ASSERT_TRUE(h.world().tryFind("ChestOpenScrollInGame(Clone)"));
  EXPECT_FALSE(panelShown());
  // The victory itself has moved the level on, before the scroll is taken.
  EXPECT_EQ(store().getString(keys::kStoryLevel), "21");
  // Read with the chest already open, so the difference below comes from the press alone.
  const int scrolls = store().getInt(keys::kScrollUpgrade);
  press("b_receiveScroll");
  // The chest closes at once, the video or not.
  EXPECT_FALSE(h.world().tryFind("ChestOpenScrollInGame(Clone)"));
  EXPECT_TRUE(panelShown());
  seconds(5);
  EXPECT_EQ(store().getInt(keys::kScrollUpgrade),
            scrolls + (GetParam() == engine::AdPolicy::Watch ? 1 : 0));
}

TEST_F(StoryTest, TheWeaponOfferComesOnEveryThirdStoryFightStart) {
  existingProfile();
  struct Case {
    int before;
    bool offered;
    int after;
  };
  // The count goes up by one per start; reaching 3 or more brings the offer and sets it back to 0.
  // So 1 becomes 2 without an offer, while 2 and 7 both give one.
  for (const Case& c : {Case{-3, false, -2}, Case{0, false, 1}, Case{1, false, 2}, Case{2, true, 0},
                        Case{7, true, 0}}) {
    SCOPED_TRACE(c.before);
    // An offer stops the time of this same world, so the scale is put back before the next case
    // measures it.
    h.world().setTimeScale(1);
    store().setInt(keys::kDoWeapRew, c.before);
    load("3");
    EXPECT_EQ(store().getInt(keys::kDoWeapRew), c.after);
    EXPECT_EQ(!h.world().tryFind("rewardWeapon").empty(), c.offered);
    EXPECT_EQ(h.world().timeScale(), c.offered ? 0.f : 1.f);
  }
  // Stronger weapons on later levels: 15..17 on level 1, up to 33 from 17 on.
  for (const auto& [scene, last] : {std::pair{"1", 17}, std::pair{"5", 21}, std::pair{"17", 33}}) {
    for (int i = 0; i < 8; ++i) {
      // The offer has just reset the count to 0; without this the next load would bring none. The
      // eight loads sample the varying weapon number.
      store().setInt(keys::kDoWeapRew, 2);
      load(scene);
      const int offered = h.find("rewardWeapon").require<game::rewardWeaponInGame>().weaponNum;
      EXPECT_GE(offered, 15) << scene;
      // The upper bounds fit 16 plus the level: 17, 21 and 33.
      EXPECT_LE(offered, last) << scene;
    }
  }
}

TEST_F(StoryTest, NoWeaponOfferOutsideTheStory) {
  existingProfile();
  store().setInt(keys::kDoWeapRew, 2);
  load("1Survival");
  // At 2 a counted start would have made this 0, so the survival scene leaves the count alone.
  EXPECT_EQ(store().getInt(keys::kDoWeapRew), 2);
}

class WeaponVideoTest : public StoryTest, public ::testing::WithParamInterface<engine::AdPolicy> {
 protected:
  WeaponVideoTest() : StoryTest(GetParam()) {}
};

TEST_P(WeaponVideoTest, TheOfferedWeaponLandsBesideTheHeroAfterAWatchedVideo) {
  existingProfile();
  store().setInt(keys::kDoWeapRew, 2);
  load("3");
  auto& offer = h.find("rewardWeapon").require<game::rewardWeaponInGame>();
  // Copied before the press, because a watched video removes the offer and the reference with it.
  const int number = offer.weaponNum;
  EXPECT_EQ(h.world().timeScale(), 0);
  press("b_receiveWeapon");
  // The video has to finish within these 240 frames although the fight's time stands still.
  seconds(4);
  const auto& collector = h.find("_WeaponCollector").require<game::WeaponCollector>();
  const std::string copy = game::weaponTemplate(collector, number)->name() + "(Clone)";
  if (GetParam() == engine::AdPolicy::Watch) {
    EXPECT_EQ(h.world().timeScale(), 1);
    EXPECT_FALSE(h.world().tryFind("rewardWeapon"));
    engine::Object& weapon = h.find(copy);
    EXPECT_TRUE(h.world().tryFind("weaponHere(Clone)"));
    // Laid 4.5 to the hero's right; it may have fallen since.
    EXPECT_NEAR(weapon.position().x, h.find("HERO").position().x + 4.5f, 1.0f);
    // The weapon is for this fight and does not join the owned items.
    EXPECT_EQ(ownedWeapons().size(), 1u);
    return;
  }
  // A skipped video leaves the offer up and the fight paused; it still closes.
  EXPECT_FALSE(h.world().tryFind(copy));
  ASSERT_TRUE(h.world().tryFind("rewardWeapon"));
  EXPECT_EQ(h.world().timeScale(), 0);
  press("b_notNeedWeap");
  EXPECT_FALSE(h.world().tryFind("rewardWeapon"));
  EXPECT_EQ(h.world().timeScale(), 1);
}

INSTANTIATE_TEST_SUITE_P(Ads, ScrollVideoTest, reward_testing::kWatchedAndSkipped,
                         reward_testing::videoName);
INSTANTIATE_TEST_SUITE_P(Ads, WeaponVideoTest, reward_testing::kWatchedAndSkipped,
                         reward_testing::videoName);

}  // namespace
