// A weapon's road from the shop into a fight: bought, upgraded with every
// rune and the scroll, equipped, and laid out in the training room with
// exactly the values its record and fire upgrades give the template.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/physics/rigidbody_2d.h"
#include "game/fight/weapon_main.h"
#include "game/profile/weapon_collector.h"
#include "game/profile/weapon_record.h"
#include "menu_fixture.h"

namespace {

namespace keys = game::keys;
using menu_testing::MenuTest;

constexpr int kBought = 29;  // the Swordfish, found nowhere else in the training room

// The profile is stocked before the menu opens, and the purchase, the upgrades and the equipping
// all go through buttons. The record is then checked as text, and the weapon lying in the training
// room is compared with the template plus that record.
TEST_F(MenuTest, ABoughtWeaponUpgradedWithEveryRuneFightsWithItsRecordsValues) {
  existingProfile();
  // Storing today's day keeps the shop from rotating, and filling all four slots with one weapon
  // makes slot 1 certain to sell it.
  store().setInt(keys::kWeaponChange, h.clock().now().day);
  for (auto slot : keys::kWeaponShopSlots) store().setInt(slot, kBought);
  store().setInt(keys::kGem, 5000);
  store().setInt(keys::kGold, 1000000);
  for (auto k : {keys::kFireRune, keys::kStarRune, keys::kLightningRune, keys::kSunRune,
                 keys::kWaterRune, keys::kScrollUpgrade})
    store().setInt(k, 100);
  openMenu();
  press("b_shop");
  press("b_other");
  press(*h.find("weaponShop").child("slot1")->child("b_buyWeap"));
  // The item's key is not the weapon number: it is the number the menu gave the latest item, and
  // the record is stored under it.
  const std::string item = std::to_string(menu().lastItem);
  ASSERT_EQ(store().getString(item), std::to_string(kBought) + ";0;0;0;0;0;0;0;0");

  press("b_items");
  press(item);
  press("b_upgrade");
  engine::Object& panel = h.find("weaponUpgradePanel(Clone)");
  // Each pass raises the level by one, and the price follows the level: 2, 2, 4, 6, 8, 10 and 12
  // of the matching resource, with a thousand gold for each. That is 44000 gold in all, well
  // within the stock.
  for (const char* rune : {"rune_fire", "rune_fire", "rune_star", "rune_lightning", "rune_sun",
                           "rune_water", "scroll_upgrade"}) {
    press(*panel.descendant(rune));
    press(*panel.descendant("bb_upgrade"));
  }
  // This button adds the scroll's bonuses once more without raising the level.
  press(*panel.descendant("bb_upgradeScroll"));
  press(*panel.descendant("b_close"));
  press(item);
  press("b_equip");
  ASSERT_EQ(store().getString(keys::kWeapon), item);
  const game::WeaponRecord record(store().getString(item));
  // Seven upgrades give level 7. Damage is 5 + 5 from the two scroll uses, and crit is 2 from the
  // star rune plus 1 + 1 from the scrolls. The fire runes leave no bonus in the record, only the
  // level and the separate count below.
  EXPECT_EQ(record.str(), std::to_string(kBought) + ";0;7;10;4;15;2;-5;1");
  EXPECT_EQ(store().getInt(keys::fireUpgradeKey(item)), 2);

  // What the template brings, read before the menu goes.
  const auto& catalogue = h.find("_WeaponCollector").require<game::WeaponCollector>();
  engine::ObjectRef source = game::weaponTemplate(catalogue, kBought);
  const auto& base = source->require<game::WeaponMain>();
  // The values are copied out because `base` refers to an object of the menu scene, which the load
  // replaces.
  const std::string name = base.weaponName;
  const float damage = base.damage, crit = base.chanceCrit, stun = base.stunCoeficient,
              disarm = base.chanceDisarm, fire = base.fireDamage, critDamage = base.critDamage,
              lifeSteal = base.lifeSteal;
  const float drag = source->require<engine::Rigidbody2D>().drag();
  const float mass = source->require<engine::Rigidbody2D>().mass();

  ASSERT_TRUE(h.load("TrainingRoom"));
  h.step(3);
  game::WeaponMain* spawned = nullptr;
  // Only root objects are searched, so a weapon held as somebody's child would not count. The name
  // is enough to tell it apart, as no other weapon there shares it.
  for (const engine::ObjectRef& r : h.world().roots())
    if (auto* w = r->get<game::WeaponMain>(); w && w->weaponName == name) spawned = w;
  ASSERT_NE(spawned, nullptr);
  // Damage, crit and disarm add the record's numbers as they are, while stun 15 becomes 0.15. Two
  // fire upgrades add 3 each.
  EXPECT_FLOAT_EQ(spawned->damage, damage + 10);
  EXPECT_FLOAT_EQ(spawned->chanceCrit, crit + 4);
  EXPECT_FLOAT_EQ(spawned->stunCoeficient, stun + 0.15f);
  EXPECT_FLOAT_EQ(spawned->chanceDisarm, disarm + 2);
  EXPECT_FLOAT_EQ(spawned->fireDamage, fire + 6);
  // A fresh profile has no character skills.
  EXPECT_FLOAT_EQ(spawned->lifeSteal, lifeSteal);
  EXPECT_GE(spawned->critDamage, critDamage);
  const auto& body = spawned->object().require<engine::Rigidbody2D>();
  // Drag -5 means -0.005, with the same floor of 0.001 as on the details page, and mass 1 means
  // 0.1.
  EXPECT_FLOAT_EQ(body.drag(), std::max(drag - 0.005f, 0.001f));
  EXPECT_FLOAT_EQ(body.mass(), mass + 0.1f);
}

}  // namespace
