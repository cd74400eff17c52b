// The chest window in the menu: what each chest type pays or adds, when it
// opens, and how its picture leaves.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/chests/chest_anim_open.h"
#include "game/chests/daily_reward_on_button.h"
#include "game/profile/weapon_collector.h"
#include "reward_fixture.h"

namespace {

using reward_testing::RewardTest;
namespace keys = game::keys;

// Each test starts in the menu of a profile that already exists and opens chest windows directly,
// with no button press, price or video involved. The pattern is to read the store, open a chest of
// a given type and amount, let 1.6 seconds pass, and compare the store with what it held before.
class ChestTest : public RewardTest {
 protected:
  // The profile has to exist before the menu loads: on a fresh one the menu would go through its
  // first start instead.
  void SetUp() override {
    existingProfile();
    load("MainMenu");
  }
  // A chest window copied from the shop's own template onto the camera, as
  // its buttons make it.
  game::ChestAnimOpen& openChest(int type, int amount) {
    engine::ObjectRef chestTemplate =
        chestButton("dailyWeaponChest")->require<game::dailyRewardOnButton>().ChestOpen;
    engine::Object& camera = *h.world().findAllWithTag("MainCamera").at(0);
    engine::ObjectRef chest = h.world().instantiate(chestTemplate, camera.position(), 0);
    auto& opening = chest->require<game::ChestAnimOpen>();
    // Type and amount are set before any time passes, so the chest has them when it opens. An
    // amount of 0 leaves the choice to the chest: a gem chest then pays 40.
    opening.chestType = type;
    opening.chestAmount = amount;
    return opening;
  }
  // Results come in the order of the keys given, so two calls with the same list can be subtracted
  // index by index.
  std::vector<int> counts(const std::vector<std::string_view>& ks) {
    std::vector<int> out;
    for (std::string_view k : ks) out.push_back(store().getInt(k));
    return out;
  }
};

const std::vector<std::string_view> kRunes = {keys::kFireRune, keys::kStarRune, keys::kSunRune,
                                              keys::kLightningRune, keys::kWaterRune};
const std::vector<std::string_view> kMaterials = {keys::kWood,   keys::kRock, keys::kIron,
                                                  keys::kPowder, keys::kLava, keys::kDiamond};

TEST_F(ChestTest, OpensAfterOneAndAHalfSecondsThenThePictureSinks) {
  const int gems = store().getInt(keys::kGem);
  auto& chest = openChest(game::chests::kGems, 0);
  engine::Object& picture = *chest.ChestAnim;
  const float restingY = picture.position().y;
  seconds(1.4f);
  EXPECT_EQ(chest.step, 0);
  EXPECT_EQ(store().getInt(keys::kGem), gems);
  EXPECT_FALSE(chest.GetResorces->activeSelf());
  // 1.4 and 0.2 seconds make 1.6, just past the opening at 1.5.
  seconds(0.2f);
  EXPECT_EQ(chest.step, 1);
  EXPECT_TRUE(chest.GetResorces->activeSelf());
  EXPECT_FALSE(chest.GetWeapon->activeSelf());
  EXPECT_EQ(chest.chestAmount, 40);
  EXPECT_EQ(store().getInt(keys::kGem), gems + 40);
  EXPECT_EQ(h.find("t_gem").require<engine::TextLabel>().text, std::to_string(gems + 40));
  // Measured from here and not from the resting height, because the picture may already have sunk
  // for about 0.1 seconds since the opening.
  const float openedY = picture.position().y;
  seconds(0.5f);
  // 25 units a second along its own up axis, down.
  EXPECT_NEAR(openedY - picture.position().y, 12.5f, 0.5f);
  EXPECT_LT(openedY, restingY);
}

struct ResourceCase {
  int type, amount;
  std::vector<std::string_view> paid;  // each pays lo..hi, every other resource nothing
  int lo, hi;
};

// Scrolls ignore the amount: 7 still pays 1. Materials pay from half the amount up to all of it, 5
// to 10 for 10. The unknown types 0 and 9 pay nothing but still show the resource panel.
TEST_F(ChestTest, EachResourceChestPaysItsOwnKind) {
  const std::vector<ResourceCase> cases = {
      {game::chests::kGems, 0, {keys::kGem}, 40, 40},
      {game::chests::kGems, 120, {keys::kGem}, 120, 120},
      {game::chests::kScroll, 0, {keys::kScrollUpgrade}, 1, 1},
      {game::chests::kScroll, 7, {keys::kScrollUpgrade}, 1, 1},
      {game::chests::kRunes, 0, kRunes, 2, 5},
      {game::chests::kMaterials, 0, kMaterials, 42, 85},
      {game::chests::kMaterials, 10, kMaterials, 5, 10},
      {0, 0, {}, 0, 0},
      {9, 0, {}, 0, 0},
  };
  // Every resource is counted, not just the expected ones, so that a payment of the wrong kind is
  // noticed.
  std::vector<std::string_view> all(keys::kResources.begin(), keys::kResources.end());
  for (const ResourceCase& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " amount " + std::to_string(c.amount));
    // Taken anew for each case, since the store keeps what earlier chests paid.
    const std::vector<int> before = counts(all);
    auto& chest = openChest(c.type, c.amount);
    seconds(1.6f);
    EXPECT_TRUE(chest.GetResorces->activeSelf());
    const std::vector<int> after = counts(all);
    for (size_t i = 0; i < all.size(); ++i) {
      const int got = after[i] - before[i];
      if (std::find(c.paid.begin(), c.paid.end(), all[i]) != c.paid.end()) {
        EXPECT_GE(got, c.lo) << all[i];
        EXPECT_LE(got, c.hi) << all[i];
      } else {
        EXPECT_EQ(got, 0) << all[i];
      }
    }
    h.world().destroy(chest.object().ref());
  }
}

struct WeaponCase {
  int type, amount, lo, hi;  // lo > hi: no weapon
};

// A strong chest depends on its amount: 15 draws from weapons 0 to 14, while 0 and 21 draw from 7
// to 20. Twelve chests per case give a wrong range more chances to show.
TEST_F(ChestTest, EachWeaponChestAddsAWeaponOfItsRange) {
  const std::vector<WeaponCase> cases = {
      {game::chests::kWeapon, 0, 0, 14},
      {game::chests::kStrongWeapon, 15, 0, 14},
      {game::chests::kStrongWeapon, 0, 7, 20},
      {game::chests::kStrongWeapon, 21, 7, 20},
      {game::chests::kBonusWeapon3, 0, 3, 3},
      {game::chests::kBonusWeapon6, 0, 6, 6},
      {game::chests::kWeekDay5, 0, 15, 20},
      {game::chests::kWeekDay10, 0, 18, 24},
      {-7, 0, 1, 0},
  };
  constexpr int kChests = 12;
  for (const WeaponCase& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " amount " + std::to_string(c.amount));
    const size_t owned = ownedWeapons().size();
    std::vector<engine::ObjectRef> opened;
    for (int i = 0; i < kChests; ++i) opened.push_back(openChest(c.type, c.amount).object().ref());
    seconds(1.6f);
    const std::vector<int> weapons = ownedWeapons();
    // New weapons are appended to the list, so those past the old length are the ones just won.
    const std::vector<int> added(weapons.begin() + static_cast<long>(owned), weapons.end());
    ASSERT_EQ(added.size(), c.lo > c.hi ? 0u : static_cast<size_t>(kChests));
    for (int w : added) {
      EXPECT_GE(w, c.lo);
      EXPECT_LE(w, c.hi);
    }
    for (engine::ObjectRef& chest : opened) {
      EXPECT_TRUE(chest->require<game::ChestAnimOpen>().GetWeapon->activeSelf());
      h.world().destroy(chest);
    }
    h.step(1);
  }
  // Chests that add through the menu and those that add on the store hand
  // out each item number once and lose no key.
  const std::vector<std::string> listed = game::listedKeys(store().getString(keys::kItems));
  // A repeated key would make the set smaller than the list. Eight cases of twelve chests add 96
  // items here, so numbers handed out twice would show.
  EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()).size(), listed.size());
  EXPECT_EQ(store().getInt(keys::kLastItem), static_cast<int>(listed.size()));
  EXPECT_EQ(store().getString(keys::kWeapon), "1");
}

TEST_F(ChestTest, TheWeaponPanelShowsTheWonWeaponsPicture) {
  auto& chest = openChest(game::chests::kBonusWeapon6, 0);
  seconds(1.6f);
  const auto& collector = h.find("_WeaponCollector").require<game::WeaponCollector>();
  // This chest can only give weapon 6, so the expected picture is known beforehand.
  const engine::Object& picture = *game::weaponTemplate(collector, 6)->child("weap2");
  EXPECT_EQ(chest.GetWeapon->require<engine::SpriteRenderer>().art,
            picture.require<engine::SpriteRenderer>().art);
}

// No time passes in this test, so the opening cannot fill the amount itself: 5 stands against 10,
// and only 0 is replaced.
TEST_F(ChestTest, SetAmountOnlyFillsAnEmptyAmount) {
  auto& chest = openChest(game::chests::kRunes, 5);
  chest.SetAmount(10);
  EXPECT_EQ(chest.chestAmount, 5);
  chest.chestAmount = 0;
  chest.SetAmount(10);
  EXPECT_EQ(chest.chestAmount, 10);
}

}  // namespace
