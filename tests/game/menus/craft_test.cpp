// The craft screen: paging round the three pages, the needs against what is
// owned, and crafting a weapon or a resource.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "game/menus/craft_item.h"
#include "game/menus/main_craft_system.h"
#include "game/profile/weapon_collector.h"
#include "game/profile/weapon_record.h"
#include "menu_fixture.h"

namespace {

namespace keys = game::keys;
using menu_testing::MenuTest;

// Each test opens the real menu scene, writes stock straight into the store, presses cards and
// then reads back the store, the labels and the craft button's tag. Writing the store does not
// refresh the screen, so after changing stock a test presses the card or calls
// UpdateResourceViewSelected() before it looks at canCreate or the button. The cards live in the
// scene, so open() has to run before card() or craftButton().
struct Craft : MenuTest {
  void open() {
    existingProfile();
    openMenu();
    press("b_items");
    press("b_craft");
  }
  game::craftItem& card(const char* name) { return h.find(name).require<game::craftItem>(); }
  // Owns exactly what the card needs.
  void ownFor(const game::craftItem& c) {
    // setInt replaces what was there, so a call also wipes leftovers from an earlier craft. Gold
    // and gems are set the same way, which is why the wallet can be expected to reach 0
    // afterwards.
    store().setInt(keys::kWood, c.wood);
    store().setInt(keys::kIron, c.iron);
    store().setInt(keys::kRock, c.rock);
    store().setInt(keys::kPowder, c.powder);
    store().setInt(keys::kLava, c.lava);
    store().setInt(keys::kDiamond, c.diamond);
    store().setInt(keys::kGold, c.gold);
    store().setInt(keys::kGem, c.gem);
  }
  engine::Object& craftButton() { return h.find("b_craftItem"); }
};

TEST_F(Craft, TheArrowsGoRoundThreePages) {
  open();
  EXPECT_EQ(label("t_craftListNum"), "1 / 3");
  // Left from page 1 wraps to page 3 and right from page 3 wraps to page 1, so both ends of the
  // ring are crossed.
  press("b_craftListL");
  EXPECT_EQ(label("t_craftListNum"), "3 / 3");
  EXPECT_EQ(h.find("_CraftView").localPosition(), (engine::Vec3{40, 0, 0}));
  press("b_craftListR");
  EXPECT_EQ(label("t_craftListNum"), "1 / 3");
  EXPECT_EQ(h.find("_CraftView").localPosition(), (engine::Vec3{0, 0, 0}));
}

TEST_F(Craft, TheRecipesAreTwelveCardsOfKnownWeaponsAndResources) {
  open();
  const auto& catalogue = h.find("_WeaponCollector").require<game::WeaponCollector>();
  int cards = 0, firsts = 0;
  for (const engine::ObjectRef& r : h.world().findAllWithTag("CraftItem")) {
    const auto& c = r->require<game::craftItem>();
    ++cards;
    firsts += c.targetFirst ? 1 : 0;
    // identificator holds a resource key on a resource card but a weapon number as text on the
    // others. A text that is no number makes std::stoi throw, which fails the check as well.
    if (c.itsResource)
      EXPECT_TRUE(std::find(keys::kResources.begin(), keys::kResources.end(), c.identificator) !=
                  keys::kResources.end())
          << c.identificator;
    else
      EXPECT_NO_THROW(game::weaponTemplate(catalogue, std::stoi(c.identificator)));
  }
  // More cards may be added freely, but exactly one of them may carry targetFirst.
  EXPECT_GE(cards, 12);
  EXPECT_EQ(firsts, 1);
}

TEST_F(Craft, ExactlyEnoughCraftsOneShortGreysTheButtonAndReddensItsLabel) {
  open();
  game::craftItem& flail = card("card_15");
  ownFor(flail);
  press("card_15");
  EXPECT_TRUE(flail.canCreate);
  EXPECT_EQ(craftButton().tag(), "Button");
  // With stock equal to the need both halves are the same number, so this does not tell which half
  // is the stock.
  EXPECT_EQ(label("t_wood"), std::to_string(flail.wood) + " / " + std::to_string(flail.wood));

  // One iron less is the smallest shortage. Only that label may turn red, while wood, still
  // sufficient, stays green.
  store().setInt(keys::kIron, flail.iron - 1);
  press("card_15");
  EXPECT_FALSE(flail.canCreate);
  EXPECT_EQ(craftButton().tag(), "Untagged");
  EXPECT_EQ(craftButton().require<engine::SpriteRenderer>().color,
            (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(h.find("t_iron").require<engine::TextLabel>().color, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(h.find("t_wood").require<engine::TextLabel>().color, (engine::Color{0, 1, 0, 1}));
}

TEST_F(Craft, AWeaponCardMakesACraftedRecordWithBonusesInTheirRanges) {
  open();
  game::craftItem& flail = card("card_15");
  // Crafting uses up the stock, so each round refills it and picks the card again. The starting
  // weapon is item 1, so the two rounds make items 2 and 3.
  for (int i = 0; i < 2; ++i) {
    ownFor(flail);
    press("card_15");
    press("b_craftItem");
  }
  EXPECT_EQ(store().getString(keys::kItems), "1;2;3");
  EXPECT_EQ(gold(), 0);
  EXPECT_EQ(store().getInt(keys::kWood), 0);
  const game::WeaponRecord a(store().getString("2")), b(store().getString("3"));
  EXPECT_NE(a.str(), b.str());
  for (const game::WeaponRecord* r : {&a, &b}) {
    EXPECT_EQ(r->text(0), "15");
    EXPECT_TRUE(r->crafted());
    // Field 3 may be negative, from -5 to 20. Fields 4, 6 and 8 are checked against an upper bound
    // only.
    EXPECT_GE(r->number(2), 2);
    EXPECT_LE(r->number(2), 11);
    EXPECT_GE(r->number(3), -5);
    EXPECT_LE(r->number(3), 20);
    EXPECT_LE(r->number(4), 10);
    EXPECT_GE(r->number(5), 10);
    EXPECT_LE(r->number(5), 109);
    EXPECT_LE(r->number(6), 10);
    EXPECT_EQ(r->text(7), "0");
    EXPECT_LE(r->number(8), 9);
  }
  EXPECT_TRUE(h.world().tryFind("craftEffect(Clone)"));
}

// A card picked on one page is not crafted from another: the page shown
// selects its first card, under the highlight, and CRAFT makes that one.
TEST_F(Craft, PagingSelectsTheFirstCardInViewAndCraftMakesOnlyThatOne) {
  open();
  // The rune is fully paid for, so if CRAFT leaves its count at 0 the reason is the changed
  // selection and not a lack of resources.
  ownFor(card("card_fireRune"));
  press("card_fireRune");
  press("b_craftListR");
  engine::Object& first = h.find("card_19");
  EXPECT_EQ(h.find("200.Craft").require<game::mainCraftSystem>().selectedItemCraft.get(), &first);
  EXPECT_LT(engine::distance(h.find("selectCraft").position(), first.position()), 1e-3f);
  press("b_craftItem");
  EXPECT_EQ(store().getInt(keys::kFireRune), 0) << "the card on the page before";
  press("b_craftListL");
  EXPECT_EQ(h.find("200.Craft").require<game::mainCraftSystem>().selectedItemCraft.get(),
            &h.find("card_15"));
}

TEST_F(Craft, AResourceCardAddsOneUnitAndTheSelectedCardHearsOfNewResources) {
  open();
  game::craftItem& scroll = card("card_scrollUpgrade");
  press("b_craftListR");
  press("b_craftListR");
  press("card_scrollUpgrade");
  EXPECT_EQ(craftButton().tag(), "Untagged");
  // The store changes without a press, so the selected card has to be told before its button wakes
  // up.
  ownFor(scroll);
  h.find("200.Craft").require<game::mainCraftSystem>().UpdateResourceViewSelected();
  EXPECT_EQ(craftButton().tag(), "Button");
  press("b_craftItem");
  EXPECT_EQ(store().getInt(keys::kScrollUpgrade), 1);
  EXPECT_EQ(store().getString(keys::kItems), "1");
  EXPECT_EQ(craftButton().tag(), "Untagged");
}

TEST_F(Craft, ARuneCraftedAtTheTopStaysThere) {
  open();
  game::craftItem& rune = card("card_fireRune");
  ownFor(rune);
  // One more than INT_MAX would overflow a signed int, so the count has to stay where it is.
  store().setInt(keys::kFireRune, INT_MAX);
  press("card_fireRune");
  press("b_craftItem");
  EXPECT_EQ(store().getInt(keys::kFireRune), INT_MAX);
}

}  // namespace
