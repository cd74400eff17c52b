// The weapon list past its first twenty tiles, the details of a weapon, the
// remove button after equipping, and the daily weapon shop.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "game/profile/weapon_collector.h"
#include "menu_fixture.h"

namespace {

namespace keys = game::keys;
using menu_testing::MenuTest;

// The tests that look at the list fill the store before openMenu, because the tiles are built from
// what the store holds at that moment. Tiles are named after the store key of their weapon, so
// find("20") is the tile of item 20.
struct WeaponList : MenuTest {
  // Owned weapons 1..count, all of weapon number `number`.
  void own(int count, int number = 2) {
    existingProfile();
    // The first field of a record is the weapon number. The other eight are zero here, so the
    // owned weapons differ only in their key.
    ownRecords(std::vector<std::string>(static_cast<size_t>(count),
                                        std::to_string(number) + ";0;0;0;0;0;0;0;0"));
  }
  void wheel(float notches) {
    // Injected input is only queued, and the step gives the menu a frame to react to it. Negative
    // notches scroll toward later rows.
    h.input().injectWheel(notches);
    h.step(1);
  }
};

// A row holds five tiles and four rows show at once, so 45 weapons make nine rows and tile 20 is
// the last one visible at first.
TEST_F(WeaponList, TheFortyFifthWeaponCanBeScrolledToSelectedAndEquipped) {
  own(45);
  openMenu();
  press("b_items");
  // Tile positions are compared relative to the panel, so the checks do not depend on where the
  // page itself stands.
  const engine::Vec3 origin = h.find("itemsView").position();
  // The first twenty keep their places; the rest wait far below.
  EXPECT_NEAR(h.find("20").position().y - origin.y, -4.499f, 1e-3);
  // A tile outside the visible rows is not destroyed. It is parked below -900, so looking it up by
  // name still works.
  EXPECT_LT(h.find("21").position().y, -900);
  EXPECT_EQ(label("t_itemsRows"), "rows 1-4 of 9");

  wheel(-10);  // past the end stops at the last four rows
  EXPECT_EQ(label("t_itemsRows"), "rows 6-9 of 9");
  // Tile 45 now sits at exactly the offset tile 20 had, since both are the last tile of the fourth
  // visible row.
  EXPECT_NEAR(h.find("45").position().y - origin.y, -4.499f, 1e-3);
  EXPECT_LT(h.find("1").position().y, -900);
  press("45");
  EXPECT_EQ(menu().selectedItem, "45");
  press("b_equip");
  EXPECT_EQ(store().getString(keys::kWeapon), "45");
  h.step(1);
  menu_testing::expectOn(h.find("weapSelect"), h.find("45"));

  // The frame rides along with its tile; an arrow scrolls one row back.
  press("bb_itemsUp");
  // Tile 45 belongs to row 9, which rows 5-8 leave out. It is parked again and must take its
  // selection frame with it.
  EXPECT_EQ(label("t_itemsRows"), "rows 5-8 of 9");
  menu_testing::expectOn(h.find("pickItem"), h.find("45"));
  EXPECT_LT(h.find("45").position().y, -900);
}

TEST_F(WeaponList, ADragUpTheListShowsLaterRows) {
  own(30);
  openMenu();
  press("b_items");
  engine::Input& input = h.input();
  const engine::Vec2 from = h.screenPosition("12");
  // Begin, move and end each get a frame of their own, so the list sees a drag and not a single
  // merged event.
  input.injectTouchBegin(from);
  h.step(1);
  // 72 pixels a unit: two rows and a bit.
  input.injectTouchMove({from.x, from.y - 72 * 3.2f});
  h.step(1);
  input.injectTouchEnd();
  h.step(1);
  // Four rows span 4.5 units from 0.001 down to -4.499, so a row is 1.5 units high. The drag of
  // 3.2 units is 2.13 rows, which moves the top from row 1 to row 3, and tile 11 is the first tile
  // of that row.
  EXPECT_EQ(label("t_itemsRows"), "rows 3-6 of 6");
  EXPECT_NEAR(h.find("11").position().y - h.find("itemsView").position().y, 0.001f, 1e-3);
}

TEST_F(WeaponList, TheDetailsShowTheTemplateWithTheRecordsBonuses) {
  existingProfile();
  openMenu();
  // The Short Sword (1): damage 30, crit 8%, stun 0.9, disarm 5%, drag 0.3,
  // mass 0.55, no fire, no lifesteal.
  struct Case {
    // The record and the number of fire upgrades are stored under separate keys, so a case sets
    // both. One label is checked per case, which keeps each bonus apart from the others.
    const char* record;
    int fireUpgrades;
    const char* label;
    const char* text;
  };
  // After the weapon number and one further field come level, damage, crit, stun, disarm, drag and
  // weight. Stun counts in hundredths: 0.9 + 15/100 = 1.05. Drag counts in thousandths: 0.3 -
  // 50/1000 = 0.25, while -5000 would give -4.7 and is held at 0.001. The mass of 0.55 shows as
  // 5.5, and 5 more makes 10.5.
  const Case cases[] = {
      {"1;0;4;3;3;15;2;0;5", 0, "t_weaponLevel", "4"},
      {"1;0;4;3;3;15;2;0;5", 0, "t_weapName", "Short Sword"},
      {"1;0;0;3;0;0;0;0;0", 0, "t_dmg", "48"},  // the Short Sword's 45 and the record's 3
      {"1;0;0;0;3;0;0;0;0", 0, "t_crit", "11%"},
      {"1;0;0;0;0;15;0;0;0", 0, "t_stun", "x 1.05"},
      {"1;0;0;0;0;0;2;0;0", 0, "t_disarm", "7%"},
      {"1;0;0;0;0;0;0;-50;0", 0, "t_fly", "0.25"},
      {"1;0;0;0;0;0;0;-5000;0", 0, "t_fly", "0.001"},
      {"1;0;0;0;0;0;0;0;5", 0, "t_weight", "10.5"},
      {"1;0;0;0;0;0;0;0;0", 2, "t_fireDmg", "10"},
      {"1;0;0;0;0;0;0;0;0", 0, "t_lifeSteal", "0%"},
  };
  for (const Case& c : cases) {
    store().setString("7", c.record);
    store().setInt(keys::fireUpgradeKey("7"), c.fireUpgrades);
    // Item 7 has no tile in this profile. Sending the message straight to the details panel makes
    // it read the record just written, without opening the menu again for each case.
    h.world().sendMessage(h.find("itemsCharacteristics").ref(), "SetSelected", std::string("7"));
    EXPECT_EQ(label(c.label), c.text) << c.record << " " << c.label;
  }
}

// REMOVE says why it is grey, and asks before a weapon is gone for good:
// KEEP (or Esc) keeps it, REMOVE in the question removes it.
TEST_F(WeaponList, AfterEquippingTheRemoveButtonIsGreyAndDead) {
  own(2);
  openMenu();
  press("b_items");
  EXPECT_EQ(h.find("helpLegend").localPosition(), (engine::Vec3{0, 0, 0}));
  press("2");
  engine::Object& remove = h.find("b_delete");
  EXPECT_EQ(remove.tag(), "Button");
  EXPECT_EQ(remove.require<engine::SpriteRenderer>().color, (engine::Color{1, 0, 0, 1}));
  EXPECT_FALSE(remove.child("t_deleteWhy")->activeSelf());
  press("b_equip");
  EXPECT_EQ(remove.tag(), "Untagged");
  EXPECT_EQ(remove.require<engine::SpriteRenderer>().color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_TRUE(remove.child("t_deleteWhy")->activeSelf()) << "it says EQUIPPED";
  // The press on the untagged button must not even open the question, and the list of items stays
  // as it was.
  press("b_delete");
  EXPECT_FALSE(h.world().tryFind("removeQuestion"));
  EXPECT_EQ(store().getString(keys::kItems), "1;2");

  // Weapon 2 is the equipped one, so selecting weapon 1 brings the button back to life.
  press("1");
  press("b_delete");
  ASSERT_TRUE(h.world().tryFind("removeQuestion"));
  EXPECT_EQ(store().getString(keys::kItems), "1;2") << "not before the question is answered";
  press("b_deleteNo");
  h.step(1);
  EXPECT_FALSE(h.world().tryFind("removeQuestion"));
  EXPECT_EQ(store().getString(keys::kItems), "1;2");
  press("b_delete");
  press("b_deleteYes");
  h.step(1);
  EXPECT_FALSE(h.world().tryFind("removeQuestion"));
  // The remaining weapon keeps its key 2. Keys are not renumbered after a removal, so the equipped
  // key still points at the same weapon.
  EXPECT_EQ(store().getString(keys::kItems), "2");
  EXPECT_EQ(h.find("itemsCharacteristics").localPosition(), (engine::Vec3{999, 999, 0}));
}

TEST_F(WeaponList, ABadRecordStopsTheListAtItsEntry) {
  own(4);
  // Weapon number 99 makes record 3 bad while record 4 stays good. The missing tile 4 therefore
  // shows that the list ends at the bad entry and does not skip over it.
  store().setString("3", "99;0;0;0;0;0;0;0;0");
  openMenu();
  EXPECT_TRUE(h.world().tryFind("2"));
  EXPECT_FALSE(h.world().tryFind("3"));
  EXPECT_FALSE(h.world().tryFind("4"));
}

struct WeaponShop : MenuTest {
  explicit WeaponShop(uint64_t seed = 1) : MenuTest(seed) {}
  void offer(int a, int b, int c, int d) {
    // Storing today's day marks the offers as current. With another day the menu would draw new
    // ones and overwrite the four numbers set here, so offer comes before openMenu.
    store().setInt(keys::kWeaponChange, h.clock().now().day);
    store().setInt(keys::kWeaponShop1, a);
    store().setInt(keys::kWeaponShop2, b);
    store().setInt(keys::kWeaponShop3, c);
    store().setInt(keys::kWeaponShop4, d);
  }
  // Returns null once the slot is gone, which the purchase test relies on. The other callers
  // dereference the result and need the slot to exist.
  engine::Object* slot(int n) { return h.find("weaponShop").child("slot" + std::to_string(n)); }
  std::string price(int n) { return slot(n)->child("price")->require<engine::TextLabel>().text; }
  // The catalogue's gem price of a weapon, as the shipped data sets it.
  int catalogued(int weapon) {
    return h.find("_WeaponCollector").require<game::WeaponCollector>().weaponPrice.at(weapon);
  }
};

TEST_F(WeaponShop, AFreshProfileRotatesTheOffersWithinTheirRanges) {
  // The offers are drawn at random, so one lucky draw would prove little. Each seed gets a harness
  // of its own with no stored profile.
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    support::Harness fresh(menu_testing::quietAds(seed));
    ASSERT_TRUE(fresh.load("MainMenu"));
    fresh.step(1);
    engine::Store& s = fresh.runtime().store();
    EXPECT_EQ(s.getInt(keys::kWeaponChange), fresh.clock().now().day);
    EXPECT_LE(s.getInt(keys::kWeaponShop1), 14);
    EXPECT_GE(s.getInt(keys::kWeaponShop2), 5);
    EXPECT_GE(s.getInt(keys::kWeaponShop3), 15);
    EXPECT_GE(s.getInt(keys::kWeaponShop4), 15);
    EXPECT_LT(s.getInt(keys::kWeaponShop4), 36);
  }
}

TEST_F(WeaponShop, TheSameDayKeepsTheOffersAndShowsPricesAndTiers) {
  existingProfile();
  offer(1, 7, 21, 30);
  openMenu();
  EXPECT_EQ(store().getInt(keys::kWeaponShop3), 21);
  EXPECT_EQ(price(1), std::to_string(catalogued(1)));
  EXPECT_EQ(price(4), std::to_string(catalogued(30)));
  EXPECT_EQ(slot(3)->child("bgWeapon")->require<engine::SpriteRenderer>().color,
            (engine::Color{1, 0, 1, 0.3f}));
}

TEST_F(WeaponShop, BuyingWithExactlyThePriceLeavesNoGemsAndTooFewOpenTheGemPage) {
  existingProfile();
  offer(1, 7, 21, 30);
  openMenu();
  const int exact = catalogued(1);
  // The same amount of gems must be too little for slot 4 and just enough for slot 1, which holds
  // only while weapon 1 is the cheaper one.
  ASSERT_LT(exact, catalogued(30));
  store().setInt(keys::kGem, exact);
  press("b_shop");
  press("b_other");
  press(*slot(4)->child("b_buyWeap"));
  // The refused purchase moves the shop to its gem page and takes nothing. The next press on
  // b_other goes back to the weapons.
  EXPECT_EQ(h.find("ShopMenu").localPosition(), (engine::Vec3{0, 200, 0}));
  EXPECT_EQ(gems(), exact);
  press("b_other");
  press(*slot(1)->child("b_buyWeap"));
  EXPECT_EQ(gems(), 0);
  EXPECT_EQ(store().getString(keys::kItems), "1;2");
  // The purchase goes under the next key, 2, as a record of weapon 1 with no bonuses.
  EXPECT_EQ(store().getString("2"), "1;0;0;0;0;0;0;0;0");
  h.step(1);
  EXPECT_FALSE(slot(1));
}

TEST_F(WeaponShop, ASlotOutsideTheCatalogueSellsNothing) {
  // The values lie below the catalogue, above it and at the top of int. The slot is still there to
  // be pressed, but the purchase must neither take gems nor add an item.
  for (int number : {-1, 999, INT_MAX}) {
    SCOPED_TRACE(number);
    existingProfile();
    offer(number, 7, 21, 30);
    store().setInt(keys::kGem, 100);
    openMenu();
    press("b_shop");
    press("b_other");
    press(*slot(1)->child("b_buyWeap"));
    EXPECT_EQ(gems(), 100);
    EXPECT_EQ(store().getString(keys::kItems), "1");
  }
}

}  // namespace
