// The skins sub-page: the grid of the whole catalogue and its scrolling, the
// preview, buying (which wears) and wearing, and the skin in the next fight.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "game/fight/skin_collector.h"
#include "game/fight/stats.h"
#include "game/menus/select_skin.h"
#include "menu_fixture.h"

namespace {

using game::keys::kCurSkin;
using game::keys::kGold;
using menu_testing::expectOn;
using menu_testing::MenuTest;

constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};

class SkinsTest : public MenuTest {
 protected:
  // An existing profile owns skin 0 from its first start.
  void existingProfile() {
    MenuTest::existingProfile();
    store().setInt(game::keys::skinKey(0), 1);
  }
  void openSkins() {
    openMenu();
    press("b_items");
    press("b_skin");
  }
  game::SelectSkin& screen() { return h.find("skinsGrid").require<game::SelectSkin>(); }
  const game::SkinCollector& skins() {
    return h.find("_SkinCollector").require<game::SkinCollector>();
  }
  engine::Object* cell(int skin) {
    return h.find("skinsGrid").child("skin" + std::to_string(skin));
  }
  engine::Vec3 offset(int skin) { return cell(skin)->position() - h.find("skinsGrid").position(); }
  engine::ArtId art(std::string_view name) {
    return h.find(name).require<engine::SpriteRenderer>().art;
  }
  bool shown(const engine::ObjectRef& o) { return o->activeInHierarchy(); }
};

TEST_F(SkinsTest, TheGridListsEverySkinFiveARowAndGoesOnPastTheFourthRow) {
  existingProfile();
  store().setInt(game::keys::skinKey(2), 1);
  store().setInt(kCurSkin, 2);
  openSkins();
  const size_t count = skins().head.size();
  ASSERT_GE(count, 24u);
  for (size_t i = 0; i < count; ++i) ASSERT_TRUE(cell(static_cast<int>(i))) << i;
  EXPECT_NEAR(offset(0).x, 0.001f, 1e-4);
  EXPECT_NEAR(offset(4).x, 6.001f, 1e-4);
  EXPECT_NEAR(offset(5).x, 0, 1e-4);
  EXPECT_NEAR(offset(5).y, -1.499f, 1e-4);
  EXPECT_NEAR(offset(19).y, -4.499f, 1e-4);
  // Past the twentieth the rows go on below, within the scroll's reach.
  EXPECT_NEAR(offset(20).y, -5.999f, 1e-4);
  EXPECT_NEAR(offset(20).x, 0, 1e-4);
  // Names everywhere, prices only where the skin is not owned.
  auto text = [&](int skin, const char* child) {
    return cell(skin)->child(child)->require<engine::TextLabel>().text;
  };
  EXPECT_EQ(text(1, "name"), skins().skinName[1]);
  EXPECT_EQ(text(1, "cost"), std::to_string(skins().skinPrice[1]));
  EXPECT_FALSE(cell(0)->child("cost"));
  EXPECT_FALSE(cell(2)->child("cost"));
  EXPECT_EQ(cell(3)->require<engine::SpriteRenderer>().art, skins().head[3]);
  // The worn skin: the marker, the preview and its bonus.
  expectOn(h.find("currentSkin"), *cell(2));
  EXPECT_EQ(art("headSkin"), skins().head[2]);
  EXPECT_EQ(art("leg2Skin"), skins().leg[2]);
  EXPECT_EQ(label("t_hpSkinBonus"), "+" + std::to_string(skins().hpBonus[2]));
  EXPECT_FALSE(shown(screen().b_buySkin));
  EXPECT_FALSE(shown(screen().b_useSkin));
}

TEST_F(SkinsTest, TheBuyButtonNeedsThePriceInGold) {
  existingProfile();
  for (int less : {0, 1}) {
    SCOPED_TRACE(less);
    const int skin = 5 + less;
    openSkins();
    const int price = skins().skinPrice[static_cast<size_t>(skin)];
    store().setInt(kGold, price - less);
    press(*cell(skin));
    EXPECT_EQ(label("t_priceSkin"), std::to_string(price));
    EXPECT_TRUE(shown(screen().b_buySkin));
    EXPECT_FALSE(shown(screen().b_useSkin));
    EXPECT_EQ(screen().b_buySkin->tag(), less ? "Untagged" : "Button");
    EXPECT_EQ(screen().b_buySkin->require<engine::SpriteRenderer>().color, less ? kGrey : kGreen);
    expectOn(h.find("pickSkin"), *cell(skin));
    EXPECT_EQ(art("bodySkin"), skins().body[static_cast<size_t>(skin)]);
    EXPECT_EQ(label("t_hpSkinBonus"),
              "+" + std::to_string(skins().hpBonus[static_cast<size_t>(skin)]));
    press(*screen().b_buySkin);
    EXPECT_EQ(store().getInt(game::keys::skinKey(skin)), less ? 0 : 1);
    EXPECT_EQ(gold(), less ? price - 1 : 0);
  }
}

TEST_F(SkinsTest, BuyingWearsTheSkinAndTheNextFightDressesTheHeroInIt) {
  existingProfile();
  openSkins();
  const int skin = 7;
  store().setInt(kGold, skins().skinPrice[skin] + 100);
  press(*cell(skin));
  press(*screen().b_buySkin);
  EXPECT_EQ(gold(), 100);
  EXPECT_EQ(label("t_gold"), "100");
  EXPECT_EQ(store().getInt(kCurSkin), skin);
  EXPECT_FALSE(shown(screen().b_buySkin));
  EXPECT_FALSE(shown(screen().b_useSkin));
  h.step(1);  // the old cells go at the frame's end
  expectOn(h.find("currentSkin"), *cell(skin));
  EXPECT_FALSE(cell(skin)->child("cost"));

  const game::SkinCollector catalogue = skins();
  ASSERT_TRUE(h.load("TrainingRoom"));
  h.step(2);
  engine::Object& hero = h.find("HERO");
  EXPECT_EQ(hero.child("HEAD")->children().front()->require<engine::SpriteRenderer>().art,
            catalogue.head[skin]);
  EXPECT_EQ(hero.child("_BodyMain")->require<engine::SpriteRenderer>().art, catalogue.body[skin]);
}

TEST_F(SkinsTest, AnOwnedSkinIsOnlyWornNeverPaidFor) {
  existingProfile();
  store().setInt(game::keys::skinKey(3), 1);
  store().setInt(kGold, 50000);
  openSkins();
  press(*cell(3));
  EXPECT_FALSE(shown(screen().b_buySkin));
  EXPECT_TRUE(shown(screen().b_useSkin));
  // The marker stays on the worn skin until the grid is rebuilt.
  expectOn(h.find("currentSkin"), *cell(0));
  press(*screen().b_useSkin);
  EXPECT_EQ(store().getInt(kCurSkin), 3);
  EXPECT_EQ(gold(), 50000);
  EXPECT_FALSE(shown(screen().b_useSkin));
  h.step(1);
  expectOn(h.find("currentSkin"), *cell(3));
  // Skin 0 is owned from the first start: it can be worn again at once.
  press(*cell(0));
  EXPECT_TRUE(shown(screen().b_useSkin));
  press(*screen().b_useSkin);
  EXPECT_EQ(store().getInt(kCurSkin), 0);
}

// The cells past the fourth row are out of the window at first; a drag or the
// wheel brings them in, no further than the last row.
TEST_F(SkinsTest, TheGridScrollsSoTheLastSkinsCanBeTouched) {
  existingProfile();
  openSkins();
  const int last = static_cast<int>(skins().head.size()) - 1;
  EXPECT_FALSE(cell(last)->activeInHierarchy());
  EXPECT_TRUE(cell(0)->activeInHierarchy());

  engine::Input& input = h.input();
  const engine::Vec2 from = h.screenPosition(*cell(10));
  input.injectTouchBegin(from);
  h.step(1);
  for (int i = 1; i <= 10; ++i) {
    input.injectTouchMove(from - engine::Vec2{0, 40.0f * static_cast<float>(i)});
    h.step(1);
  }
  input.injectTouchEnd();
  h.step(1);
  ASSERT_TRUE(cell(last)->activeInHierarchy());
  EXPECT_FALSE(cell(0)->activeInHierarchy());
  const float reached = h.find("skinsScroll").localPosition().y;
  EXPECT_NEAR(reached, 1.5f, 0.01f);  // one row more, and no further

  press(*cell(last));
  EXPECT_EQ(screen().selectedSkin, std::to_string(last));
  EXPECT_EQ(label("t_priceSkin"), std::to_string(skins().skinPrice[static_cast<size_t>(last)]));

  // The wheel scrolls back, again no further than the start.
  h.input().injectTouchMove(h.screenPosition(*cell(last)));
  for (int i = 0; i < 4; ++i) {
    input.injectWheel(1);
    h.step(1);
  }
  EXPECT_NEAR(h.find("skinsScroll").localPosition().y, 0, 1e-3);
  EXPECT_TRUE(cell(0)->activeInHierarchy());
}

}  // namespace
