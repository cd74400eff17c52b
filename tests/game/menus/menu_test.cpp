// The menu controller in its own scene: the first start, the start-up
// displays, the buttons, the pages and strips, and the owned weapons.
#include <SDL_scancode.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_module.h"
#include "engine/input/text_field.h"
#include "engine/render/sprite_renderer.h"
#include "game/profile/weapon_items.h"
#include "game/widgets/button_click_effect.h"
#include "menu_fixture.h"

namespace {

using game::keys::kGem;
using game::keys::kGold;
using menu_testing::expectAt;
using menu_testing::expectOn;
using menu_testing::loggedLine;
using menu_testing::MenuTest;

// Nothing but today's rewards is in the store, so the menu has to create the starting profile
// itself. The second load keeps the same store and therefore takes the path of a returning player.
TEST_F(MenuTest, AFreshProfileStartsWithTheHandOnPlayAndTheNewWeaponMarked) {
  openMenu();
  EXPECT_EQ(store().getInt(game::keys::kFirstStart), 1);
  EXPECT_EQ(store().getString(game::keys::kItems), "1");
  EXPECT_EQ(store().getString(game::keys::kWeapon), "1");
  // A record is nine fields joined by semicolons. The first is the weapon number, and the zeros
  // after it mean a plain weapon without bonuses.
  EXPECT_EQ(store().getString("1"), "1;0;0;0;0;0;0;0;0");
  EXPECT_EQ(h.find("tutorial_Hand").position(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(h.find("redMarkerItems").localPosition(), (engine::Vec3{2.71f, 2.16f, 0}));
  EXPECT_EQ(label("t_gold"), "2000");
  EXPECT_EQ(label("t_gem"), "15");
  EXPECT_EQ(label("t_numChapter"), "1");
  // The starting weapon's tile, with the equipped marker on it.
  expectOn(h.find("weapSelect"), h.find("1"));

  // The next visit is no first start: the hint is gone, nothing is added.
  ASSERT_TRUE(h.load("MainMenu"));
  h.step(2);
  EXPECT_FALSE(h.world().tryFind("tutorial_Hand"));
  EXPECT_EQ(store().getString(game::keys::kItems), "1");
}

TEST_F(MenuTest, StartUpRepairsAndShowsTheRecord) {
  existingProfile();
  store().setString(game::keys::kStoryLevel, "4");
  // A negative rank is raised to 0 and an empty arena mode becomes "multiplayer1v1". Both repairs
  // are written back to the store, not just shown.
  store().setInt(game::keys::kRank, -5);
  store().setInt(game::keys::kWins, 7);
  store().setInt(game::keys::kLose, 2);
  store().setInt(game::keys::kSurvDeath, 13);
  store().setString(game::keys::kName, "Ada");
  store().setString(game::keys::kMultiplayerMode, "");
  openMenu();
  EXPECT_EQ(store().getInt(game::keys::kRank), 0);
  EXPECT_EQ(store().getString(game::keys::kMultiplayerMode), "multiplayer1v1");
  EXPECT_EQ(label("t_rankPlace"), "0");
  EXPECT_EQ(label("t_wins"), "7");
  EXPECT_EQ(label("t_lose"), "2");
  EXPECT_EQ(label("t_survDeath"), "13");
  EXPECT_EQ(label("t_numChapter"), "4");
  EXPECT_EQ(h.find("InputField").require<engine::TextField>().text(), "Ada");
  // For a story level this low the level number itself is the name of the scene to load.
  EXPECT_EQ(menu().sceneNameLoad, "4");
  EXPECT_FALSE(h.world().tryFind("redMarkerOnline"));
}

TEST_F(MenuTest, EveryTouchOnAColliderIsLoggedWithItsTagAndName) {
  openMenu();
  press("b_info");
  // The three escaped bytes are the UTF-8 form of a full-width colon. loggedLine compares whole
  // lines, so an ordinary colon would not match.
  EXPECT_TRUE(loggedLine(h.log(), "hit.collider.tag\xEF\xBC\x9A[Button];Name: [b_info]"));
}

TEST_F(MenuTest, TabsPagesAndStripsMoveAsTheirButtonsSay) {
  openMenu();
  struct Case {
    const char* button;
    float rootX;
    const char* tab;  // where the bottom highlight sits; none on the top buttons' pages
  };
  // The cases form one walk without reloading, so each press starts from the page the previous one
  // left. The second b_spinMenu hides the highlight again, and b_story then has to bring it back.
  for (const Case& c : {Case{"b_shop", -100, "b_shop"}, Case{"b_online", 100, "b_online"},
                        Case{"b_items", 200, "b_items"}, Case{"b_info", 300, nullptr},
                        Case{"b_spinMenu", 400, nullptr}, Case{"b_achievements", 500, nullptr},
                        Case{"b_shopRew", -100, "b_shop"}, Case{"b_spinMenu", 400, nullptr},
                        Case{"b_story", 0, "b_story"}}) {
    SCOPED_TRACE(c.button);
    press(c.button);
    EXPECT_EQ(rootX(), c.rootX);
    if (c.tab)
      expectOn(h.find("bg_buttonMain"), h.find(c.tab));
    else
      EXPECT_LT(h.find("bg_buttonMain").position().y, -100) << "out of view";
  }

  press("b_items");
  // The tab at 0 comes last, so the strip has to travel back from 300 and cannot pass by simply
  // never having moved.
  for (const auto& [tab, y] : {std::pair{"b_character", 100.f}, std::pair{"b_craft", 200.f},
                               std::pair{"b_skin", 300.f}, std::pair{"b_weapons", 0.f}}) {
    press(tab);
    EXPECT_EQ(h.find("ItemMenus").localPosition().y, y) << tab;
    expectOn(h.find("itemButtonSelect"), h.find(tab));
    // The strip tabs get no press effect.
    EXPECT_FALSE(h.find(tab).get<game::ButtonClickEffect>()) << tab;
  }
  press("b_shop");
  for (const auto& [tab, y] : {std::pair{"b_chests", 100.f}, std::pair{"b_resources", 200.f},
                               std::pair{"b_other", 300.f}, std::pair{"b_offerDay", 0.f}}) {
    press(tab);
    EXPECT_EQ(h.find("ShopMenu").localPosition().y, y) << tab;
  }
}

TEST_F(MenuTest, ThePaidSpinNeedsTwelveGemsElseItOpensTheShopsResources) {
  existingProfile();
  // These are the two sides of the price: 12 gems are just enough and leave 0, while 11 are left
  // untouched and lead to the shop. The amount is stored before the menu is loaded, so that the
  // scene starts with it.
  for (int have : {11, 12}) {
    SCOPED_TRACE(have);
    store().setInt(kGem, have);
    openMenu();
    press("b_spinMenu");
    press("b_spin");
    if (have == 12) {
      EXPECT_EQ(gems(), 0);
      EXPECT_EQ(rootX(), 400);
    } else {
      EXPECT_EQ(gems(), 11);
      EXPECT_EQ(rootX(), -100);
      // The root at -100 and the shop page at 100 cancel out, which leaves x at 0. The 200 is the
      // strip's offset for b_resources.
      expectAt(h.find("ShopMenu"), {0, 200, 0});
      expectOn(h.find("shopButtonSelect"), h.find("b_resources"));
      expectOn(h.find("bg_buttonMain"), h.find("b_shop"));
    }
    EXPECT_EQ(label("t_gem"), std::to_string(gems()));
  }
}

TEST_F(MenuTest, TheArrowsGoRoundStorySurvivalAndTraining) {
  existingProfile();
  store().setString(game::keys::kStoryLevel, "5");
  openMenu();
  // Whichever card is shown stands where the story card stood at the start.
  const engine::Vec3 shown = h.find("storyCard").position();
  // The modes are 0 for story, 1 for survival and 2 for training, so left from 0 wraps to 2 and
  // right from 2 wraps to 0. The strip is laid out in another order: training sits at -100 and
  // survival at -200.
  press("b_arrowLeft");
  EXPECT_EQ(menu().storeModeNum, 2);
  EXPECT_EQ(menu().sceneNameLoad, "TrainingRoom");
  EXPECT_EQ(h.find("storyView").localPosition().y, -100);
  expectAt(h.find("trainingCard"), shown);
  press("b_arrowRight");
  EXPECT_EQ(menu().storeModeNum, 0);
  EXPECT_EQ(menu().sceneNameLoad, "5");
  expectAt(h.find("storyCard"), shown);
  press("b_arrowRight");
  EXPECT_EQ(menu().storeModeNum, 1);
  EXPECT_EQ(h.find("storyView").localPosition().y, -200);
  expectAt(h.find("survivalCard"), shown);
  const std::string survival = menu().sceneNameLoad;
  // The scene is a digit from 1 to 5 followed by "Survival", and the digit may vary, so the parts
  // are checked one by one. The size is asserted first because the lines below index into the
  // text.
  ASSERT_EQ(survival.size(), std::string("1Survival").size());
  EXPECT_TRUE(survival[0] >= '1' && survival[0] <= '5') << survival;
  EXPECT_EQ(survival.substr(1), "Survival");
}

TEST_F(MenuTest, StoryLevelsPast17AreDrawnFromTheReplayedScenes) {
  bool sawAbove22 = false;
  // Each seed gets its own harness and store, and the fixture's own is not used. Seed 1 holds the
  // boundary, level 17, which is still played as itself. The other 39 use level 18, where the
  // scene is drawn. If the seven scenes from 18 to 24 are equally likely, missing both 23 and 24
  // every time has a chance of (5/7)^39, about two in a million.
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    support::Harness run(menu_testing::quietAds(seed));
    run.runtime().store().setInt(game::keys::kFirstStart, 1);
    run.runtime().store().setString(game::keys::kStoryLevel, seed == 1 ? "17" : "18");
    ASSERT_TRUE(run.load("MainMenu"));
    run.step(1);
    game::Menu& m = run.find("Menu").require<game::Menu>();
    if (seed == 1) {
      EXPECT_EQ(m.sceneNameLoad, "17");
      continue;
    }
    const int atStart = std::stoi(m.sceneNameLoad);
    EXPECT_TRUE(atStart >= 18 && atStart <= 24) << atStart;
    sawAbove22 = sawAbove22 || atStart > 22;
    // The argument is a number of steps round three modes, so 3 ends on story again but draws the
    // scene anew. This draw stops at 22, while the one at start-up goes up to 24.
    m.StoryModeType(3);  // round the ring back to story
    const int byArrows = std::stoi(m.sceneNameLoad);
    EXPECT_TRUE(byArrows >= 18 && byArrows <= 22) << byArrows;
  }
  EXPECT_TRUE(sawAbove22);
}

TEST_F(MenuTest, TheSocialRewardIsPaidOnceAboutTwoSecondsAfterThePress) {
  existingProfile();
  store().setInt(kGold, 100);
  store().setInt(kGem, 1);
  openMenu();
  press("b_info");
  ASSERT_TRUE(h.world().tryFind("t_instaHint"));
  press("b_insta");
  // The flag is stored at the press, well before the reward is paid out.
  EXPECT_EQ(store().getInt(game::keys::kInstag), 1);
  EXPECT_FALSE(h.world().tryFind("t_instaHint")) << "the caption goes with its button";
  h.step(60);  // one second
  EXPECT_EQ(gold(), 100);
  // The press itself ran one frame, so 181 frames, about three seconds, have now passed. The
  // payment fell between the first second and this point: 3000 gold and 40 gems on top of the 100
  // and 1 set above.
  h.step(120);
  EXPECT_EQ(gold(), 3100);
  EXPECT_EQ(gems(), 41);
  EXPECT_EQ(menu().instaRew, -9999);
  // Five more seconds must not pay a second time.
  h.step(300);
  EXPECT_EQ(gold(), 3100);
  EXPECT_FALSE(h.world().tryFind("b_insta"));
  // The stored flag outlives the scene, so the button must not come back on the next visit.
  ASSERT_TRUE(h.load("MainMenu"));
  h.step(2);
  EXPECT_FALSE(h.world().tryFind("b_insta"));
}

TEST_F(MenuTest, ThePlayersNameIsTypedIntoItsFieldAndKept) {
  existingProfile();
  store().setString(game::keys::kName, "Player 4242");
  openMenu();
  press("b_info");
  press("InputField");  // the old name is selected whole: typing replaces it
  h.input().injectText("Ada");
  h.step(1);
  EXPECT_EQ(store().getString(game::keys::kName), "Player 4242");  // not yet kept
  // Press and release are both injected before the single step, so Return is not left held down
  // for later frames.
  h.input().injectKey(SDL_SCANCODE_RETURN, true);
  h.input().injectKey(SDL_SCANCODE_RETURN, false);
  h.step(1);
  EXPECT_EQ(store().getString(game::keys::kName), "Ada");
  // An emptied field keeps the name the player had.
  menu().SetPlayerName("");
  EXPECT_EQ(store().getString(game::keys::kName), "Ada");
}

TEST(MenuSocialPage, TheFollowButtonOpensTheSocialPageFromTheSettings) {
  support::HarnessConfig config = menu_testing::quietAds();
  // The setting has to be in the config before the harness is built. The MenuTest fixture builds
  // its harness in its constructor, so this test makes its own.
  config.settings["socialPage"] = "https://example.org/tetherfight";
  support::Harness h(config);
  // Today's bundle already had, so its window does not cover the page.
  h.runtime().store().setInt(game::keys::kDailyRew5, h.clock().dayOfMonth());
  ASSERT_TRUE(h.load("MainMenu"));
  h.step(2);
  h.tap("b_info");
  h.step(1);
  h.tap("b_insta");
  h.step(1);
  EXPECT_TRUE(loggedLine(h.log(), "open https://example.org/tetherfight"));
}

TEST_F(MenuTest, TheSoundButtonTogglesTheMasterVolumeAndItsTint) {
  openMenu();
  press("b_info");
  engine::AudioDevice& device = h.world().module<engine::AudioModule>()->device();
  // The volume has to start at 1, because the button toggles and the expectations below depend on
  // where it began.
  ASSERT_EQ(device.masterVolume(), 1);
  press("b_sound");
  EXPECT_EQ(device.masterVolume(), 0);
  EXPECT_EQ(h.find("b_sound").require<engine::SpriteRenderer>().color,
            (engine::Color{1, 1, 1, 0.6f}));
  h.step(120);  // the press effect has settled
  press("b_sound");
  EXPECT_EQ(device.masterVolume(), 1);
  EXPECT_EQ(h.find("b_sound").require<engine::SpriteRenderer>().color, (engine::Color{1, 1, 1, 1}));
}

TEST_F(MenuTest, APressedButtonGetsOnePressEffectAtATime) {
  openMenu();
  engine::Object& info = h.find("b_info");
  press(info);
  // press() runs only one frame, so the second press lands while the first effect is still going.
  // It must not add another component beside it.
  press(info);
  EXPECT_EQ(info.getAll<game::ButtonClickEffect>().size(), 1u);
  h.step(120);
  EXPECT_FALSE(info.get<game::ButtonClickEffect>());
  // The effect removes itself when it is done, and a scale of exactly 1 shows that the double
  // press left no lasting change of size.
  EXPECT_EQ(info.localScale(), (engine::Vec3{1, 1, 1}));
}

TEST_F(MenuTest, TheWeaponsTabClearsItsMarkerAndANewWeaponShowsItAgain) {
  existingProfile();
  store().setInt(game::keys::kHaveNewWeap, 1);
  openMenu();
  EXPECT_EQ(h.find("redMarkerItems").localPosition(), (engine::Vec3{2.71f, 2.16f, 0}));
  press("b_items");
  EXPECT_EQ(store().getInt(game::keys::kHaveNewWeap), 0);
  // The marker is hidden by moving it up to y 999, not by destroying it, so it can be brought back
  // to its old place.
  EXPECT_EQ(h.find("redMarkerItems").localPosition(), (engine::Vec3{2.71f, 999, 0}));
  // The call moves the marker back by itself, without raising the stored flag again.
  menu().AddWeaponItem(7);
  EXPECT_EQ(h.find("redMarkerItems").localPosition(), (engine::Vec3{2.71f, 2.16f, 0}));
  EXPECT_EQ(store().getInt(game::keys::kHaveNewWeap), 0);
}

TEST_F(MenuTest, ReturningFromAnArenaOpensTheArenaPageAndClearsItsNews) {
  existingProfile();
  // These two values make the menu open on the arena page with no button pressed. The show flag is
  // used up by that visit and goes back to 0.
  store().setInt(game::keys::kGameModes, 2);
  store().setInt(game::keys::kShowOnline, 1);
  store().setString(game::keys::kMultiplayerMode, "multiplayer5nw");
  openMenu();
  EXPECT_EQ(rootX(), 100);
  EXPECT_EQ(store().getInt(game::keys::kShowOnline), 0);
  EXPECT_FALSE(h.world().tryFind("redMarkerOnline"));
  expectOn(h.find("multiplayerSelect"), h.find("b_5noweapon"));
  // Choosing a mode stores it at once and moves the highlight with it.
  press("b_5players");
  EXPECT_EQ(store().getString(game::keys::kMultiplayerMode), "multiplayer5");
  expectOn(h.find("multiplayerSelect"), h.find("b_5players"));
}

TEST_F(MenuTest, ASkillLevelCosts30GemsPlusTwicePerCharacterLevel) {
  existingProfile();
  // The cost is 30 plus twice the level: level 1 gives 30 + 2 = 32 and leaves 68 of the 100 gems,
  // level 10 gives 30 + 20 = 50 and leaves 50.
  for (auto [level, cost] : {std::pair{1, 32}, std::pair{10, 50}}) {
    store().setInt(game::keys::kCharLevel, level);
    store().setInt(kGem, 100);
    openMenu();
    // HitButton is called directly with a bare object, so its name alone is enough to trigger the
    // purchase, without a collider or a tap.
    engine::ObjectRef buy = h.world().create("b_skillLevelUp");
    menu().HitButton(buy);
    EXPECT_EQ(gems(), 100 - cost) << level;
  }
}

// The chests add weapons to the store behind the menu's back; the menu's next
// add must not hand out the same item number again.
TEST_F(MenuTest, AWeaponFromAChestAndOneFromTheMenuGetTwoItemKeys) {
  openMenu();
  // The item number is also the store key of the record, so handing out the same one twice would
  // overwrite a weapon. This call goes past the menu, which must still take the new number into
  // account.
  const std::string fromChest = game::addWeaponItemToStore(store(), 12);
  menu().AddWeaponItem(20);
  const std::string fromMenu = std::to_string(menu().lastItem);
  EXPECT_NE(fromChest, fromMenu);
  EXPECT_EQ(store().getString(game::keys::kItems), "1;" + fromChest + ";" + fromMenu);
  EXPECT_EQ(store().getString(fromMenu), "20;0;0;0;0;0;0;0;0");
  EXPECT_EQ(menu().itemOne, "20;0;0;0;0;0;0;0;0");
  // Both weapons need a tile after a frame, including the one the menu did not add itself.
  h.step(1);
  EXPECT_TRUE(h.world().tryFind(fromChest));
  EXPECT_TRUE(h.world().tryFind(fromMenu));
}

TEST_F(MenuTest, SelectingEquippingAndRemovingAWeapon) {
  openMenu();
  menu().AddWeaponItem(3);  // item 2
  // The new tile appears only once a frame has run, and it has to exist before it can be pressed.
  h.step(1);
  press("b_items");
  press("2");
  EXPECT_EQ(menu().selectedItem, "2");
  expectOn(h.find("pickItem"), h.find("2"));
  // The equip button is brought into place only for a weapon that is not equipped. Otherwise it
  // waits far off at x -10000.
  EXPECT_EQ(h.find("b_equip").localPosition(), (engine::Vec3{5.93f, -0.85f, 0}));
  press("b_equip");
  EXPECT_EQ(store().getString(game::keys::kWeapon), "2");
  EXPECT_EQ(h.find("b_equip").position(), (engine::Vec3{-10000, -3, 0}));
  h.step(1);
  expectOn(h.find("weapSelect"), h.find("2"));
  // Selecting the equipped weapon offers no equip.
  press("2");
  EXPECT_EQ(h.find("b_equip").position(), (engine::Vec3{-10000, -3, 0}));

  // Item 2 is equipped by now, so this removes a weapon not in use. Ownership is decided by the
  // item list: the key leaves the list and the tile goes, but the record stored under "1" remains.
  menu().DeleteWeaponItem("1");
  h.step(1);
  EXPECT_EQ(store().getString(game::keys::kItems), "2");
  EXPECT_FALSE(h.world().tryFind("1"));
  EXPECT_EQ(store().getString("1"), "1;0;0;0;0;0;0;0;0");
}

TEST_F(MenuTest, TilesFollowTheGridAndTheirTierTints) {
  existingProfile();
  // Seven records are enough to begin a second row, since a row holds five. Items 2 to 5 each
  // stand for one ring tint, and item 5 is the crafted one.
  ownRecords({"0;0;0;0;0;0;0;0;0", "15;0;0;0;0;0;0;0;0", "21;0;0;0;0;0;0;0;0", "25;0;0;0;0;0;0;0;0",
              "30;crafted;2;0;0;0;0;0;0", "3;0;0;0;0;0;0;0;0", "4;0;0;0;0;0;0;0;0"});
  openMenu();
  // Positions are measured from the view, so the check does not depend on where the page or strip
  // stands.
  const engine::Vec3 origin = h.find("itemsView").position();
  auto offset = [&](const char* key) { return h.find(key).position() - origin; };
  EXPECT_NEAR(offset("1").x, 0.001f, 1e-4);
  // Four columns on from 0.001 at 1.5 apiece gives 6.001. Item 6 then starts the next row at x 0,
  // 1.499 lower.
  EXPECT_NEAR(offset("5").x, 6.001f, 1e-4);
  EXPECT_NEAR(offset("6").x, 0, 1e-4);
  EXPECT_NEAR(offset("6").y, -1.499f, 1e-4);
  auto ring = [&](const char* key) {
    return h.find(key).child("ring")->require<engine::SpriteRenderer>().color;
  };
  EXPECT_EQ(ring("2"), (engine::Color{0, 0.5f, 1, 0.3f}));
  EXPECT_EQ(ring("3"), (engine::Color{1, 0, 1, 0.3f}));
  EXPECT_EQ(ring("4"), (engine::Color{1, 0, 0, 0.3f}));
  EXPECT_EQ(ring("5"), (engine::Color{1, 0.5f, 0, 0.3f}));
}

}  // namespace
