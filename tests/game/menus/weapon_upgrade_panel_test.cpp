// The upgrade panel: costs by level, each rune's increment, the scroll
// button, the button check and its log line.
#include "game/menus/weapon_upgrade_panel.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "game/profile/weapon_record.h"
#include "menu_fixture.h"

namespace {

namespace keys = game::keys;
using menu_testing::MenuTest;

// A test calls own, then openFor, and only then panel or part, because the panel is a clone that
// exists only while it is open. It is looked up by name at each use, so no reference outlives a
// close.
struct UpgradePanel : MenuTest {
  // Owns the records as items 1, 2, ... with plenty of everything.
  void own(std::initializer_list<const char*> records, int resources = 50, int goldOwned = 100000) {
    existingProfile();
    ownRecords({records.begin(), records.end()});
    store().setInt(keys::kGold, goldOwned);
    for (auto k : {keys::kFireRune, keys::kStarRune, keys::kLightningRune, keys::kSunRune,
                   keys::kWaterRune, keys::kScrollUpgrade})
      store().setInt(k, resources);
    openMenu();
    press("b_items");
  }
  void openFor(const std::string& key) {
    press(key);
    press("b_upgrade");
    h.step(1);  // the panel's start
  }
  engine::Object& panelObject() { return h.find("weaponUpgradePanel(Clone)"); }
  game::weaponUpgradePanel& panel() { return panelObject().require<game::weaponUpgradePanel>(); }
  // The name must exist inside the panel, since the result is dereferenced without a check.
  engine::Object& part(const char* name) { return *panelObject().descendant(name); }
  std::string text(const char* name) { return part(name).require<engine::TextLabel>().text; }
  void close() {
    press(part("b_close"));
    // The next openFor finds its panel by the same name, so the closed clone gets a frame to go
    // away first.
    h.step(1);
  }
};

TEST_F(UpgradePanel, EachRuneAddsItsVectorAndCostsTwiceTheLevel) {
  struct Case {
    const char* rune;
    const char* resource;
    const char* after;
    int cost;
  };
  // One record per case, in the same order, so an upgrade never changes the starting level of a
  // later case. The levels are 0, 1, 2, 5, 3 and 0. Level 0 costs as much as level 1, which is why
  // the first and last cases cost 2.
  own({"1;0;0;0;0;0;0;0;0", "1;0;1;0;0;0;0;0;0", "1;0;2;0;0;0;0;0;0", "1;0;5;0;0;0;0;0;0",
       "1;crafted;3;0;0;0;0;-5;0", "1;0;0;0;0;0;0;0;0"});
  // Every upgrade here raises the level by one. Water, for example, takes the drag field from -5
  // to -10 and adds 1 to the weight field, while the text in the second field is carried over
  // unchanged.
  const Case cases[] = {
      {"rune_fire", "fireRune", "1;0;1;0;0;0;0;0;0", 2},
      {"rune_star", "starRune", "1;0;2;0;2;0;0;0;0", 2},
      {"rune_lightning", "lightningRune", "1;0;3;0;0;15;0;0;0", 4},
      {"rune_sun", "sunRune", "1;0;6;0;0;0;2;0;0", 10},
      {"rune_water", "waterRune", "1;crafted;4;0;0;0;0;-10;1", 6},
      {"scroll_upgrade", "scrollUpgrade", "1;0;1;5;1;0;0;0;0", 2},
  };
  int key = 0;
  for (const Case& c : cases) {
    const std::string item = std::to_string(++key);
    // Gold runs down from case to case, so it is compared with its value just before. Each
    // resource is used by one case only and can be compared with the initial 50.
    const int goldBefore = gold();
    openFor(item);
    EXPECT_EQ(panel().runeReq, c.cost) << c.rune;
    EXPECT_EQ(text("t_runeCost"), std::to_string(c.cost * 1000)) << c.rune;
    // No rune picked yet: the rune button is dead.
    EXPECT_EQ(part("bb_upgrade").tag(), "Untagged") << c.rune;
    press(part(c.rune));
    EXPECT_EQ(part("bb_upgrade").tag(), "Button") << c.rune;
    press(part("bb_upgrade"));
    EXPECT_EQ(store().getString(item), c.after) << c.rune;
    EXPECT_EQ(store().getInt(c.resource), 50 - c.cost) << c.rune;
    EXPECT_EQ(gold(), goldBefore - 1000 * c.cost) << c.rune;
    // Only the fire rune moves the separate fire count, and item 1 is the one that gets it.
    EXPECT_EQ(store().getInt(keys::fireUpgradeKey(item)), key == 1 ? 1 : 0) << c.rune;
    EXPECT_EQ(label("t_weaponLevel"), game::WeaponRecord(c.after).text(2)) << c.rune;
    EXPECT_TRUE(h.log().contains(std::string(c.after) + "   i:9     addChar:1")) << c.rune;
    close();
  }
}

TEST_F(UpgradePanel, TheScrollButtonTakesOneScrollAndNoGoldAndKeepsTheLevel) {
  // One of each resource is too few for a rune upgrade at level 3, which costs 6. The scroll
  // button has its own price of one scroll and still works.
  own({"1;0;3;0;0;0;0;0;0"}, 1);
  openFor("1");
  EXPECT_EQ(text("t_scrollUpgrade"), "1/1");
  press(part("bb_upgradeScroll"));
  EXPECT_EQ(store().getString("1"), "1;0;3;5;1;0;0;0;0");
  EXPECT_EQ(store().getInt(keys::kScrollUpgrade), 0);
  EXPECT_EQ(gold(), 100000);
  // The cost stays at 2 * 3 = 6 because the scroll added damage and crit but no level.
  EXPECT_EQ(panel().runeReq, 6);
  EXPECT_EQ(text("t_scrollUpgrade"), "0/1");
  EXPECT_EQ(part("bb_upgradeScroll").tag(), "Untagged");
  EXPECT_EQ(part("bb_upgradeScrollIco").require<engine::SpriteRenderer>().color,
            (engine::Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(UpgradePanel, ShortCountersAreRedAndShortGoldLeavesTheButtonsTint) {
  // Level 2 costs 4 runes and 4000 gold. The runes are exactly enough and the gold is one short,
  // so gold alone blocks the button.
  own({"1;0;2;0;0;0;0;0;0"}, 4, 3999);
  openFor("1");
  EXPECT_EQ(text("t_starRune"), "4/4");
  EXPECT_EQ(part("t_starRune").require<engine::TextLabel>().color, (engine::Color{0, 1, 0, 1}));
  engine::Object& button = part("bb_upgrade");
  // A tint the panel never uses itself shows whether the check writes to the button's colour at
  // all.
  button.require<engine::SpriteRenderer>().color = {0.2f, 0.3f, 0.4f, 1};
  press(part("rune_star"));
  EXPECT_EQ(button.tag(), "Untagged");
  EXPECT_EQ(part("t_runeCost").require<engine::TextLabel>().color, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(button.require<engine::SpriteRenderer>().color, (engine::Color{0.2f, 0.3f, 0.4f, 1}));
  // With 3 of 4 runes the rune is what is missing, and now the button does turn grey. Picking the
  // rune again is what repeats the check.
  store().setInt(keys::kStarRune, 3);
  press(part("rune_star"));
  EXPECT_EQ(button.require<engine::SpriteRenderer>().color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(UpgradePanel, ADamagedRecordIsNotUpgradedAndCostsNothing) {
  own({"1;0;0;0;0;0;0;0;0"});
  openFor("1");
  press(part("rune_star"));
  // The record is damaged after the rune was picked, when the button is already live. The press
  // itself has to notice that the fifth field is no number, before anything is paid.
  store().setString("1", "1;0;0;0;x;0;0;0;0");
  press(part("bb_upgrade"));
  EXPECT_EQ(store().getString("1"), "1;0;0;0;x;0;0;0;0");
  EXPECT_EQ(store().getInt(keys::kStarRune), 50);
  EXPECT_EQ(gold(), 100000);
}

// Costs and counters from edited values are held at the 32-bit top: the
// cost of a level past a million, the fire count and the fire line.
TEST_F(UpgradePanel, EditedLevelsAndFireCountsHoldAtTheTop) {
  // Twice the level is 2147484, and a thousand times that is 2147484000, just past 2147483647. The
  // cost is held at that top, which is exactly the gold owned, so the purchase leaves 0.
  own({"1;0;1073742;0;0;0;0;0;0", "1;0;1;0;0;0;0;0;0"}, INT_MAX, INT_MAX);
  openFor("1");
  EXPECT_EQ(panel().runeReq, 2147484);
  EXPECT_EQ(text("t_runeCost"), "2147483647");
  press(part("rune_fire"));
  press(part("bb_upgrade"));
  EXPECT_EQ(gold(), 0);
  EXPECT_EQ(store().getInt(keys::kFireRune), INT_MAX - 2147484);
  close();

  // The first upgrade spent all the gold, and the second one needs 2000.
  store().setInt(keys::kGold, 100000);
  store().setInt(keys::fireUpgradeKey("2"), INT_MAX);
  openFor("2");
  press(part("rune_fire"));
  press(part("bb_upgrade"));
  EXPECT_EQ(store().getInt(keys::fireUpgradeKey("2")), INT_MAX);
  close();
  // Even three times this count is 2147483649, two past the top, so a product that wrapped round
  // would show a minus sign.
  store().setInt(keys::fireUpgradeKey("2"), 715827883);
  press("2");
  EXPECT_NE(label("t_fireDmg").front(), '-') << label("t_fireDmg");
}

}  // namespace
