// Esc in the menu closes the newest window that marks itself closable, by
// pressing the window's own close button or, without one, by destroying it;
// with none open it does nothing.
#include <SDL_scancode.h>

#include "menu_fixture.h"

namespace menu_testing {
namespace {

// Esc taps the close button as a finger would, so it needs a collider in view.
nlohmann::json window(const std::string& name, float x) {
  const nlohmann::json collider = {{"type", "Collider2D"}, {"shape", "box"}, {"size", {1, 1}}};
  return {{"name", name},
          {"position", {x, 0, -5}},
          {"components", {{{"type", "EscClose"}, {"buttons", {name + "/frame/b_destroyParent"}}}}},
          {"children",
           {{{"name", "frame"},
             {"children",
              {{{"name", "b_destroyParent"}, {"tag", "Button"}, {"components", {collider}}}}}}}}};
}

TEST_F(MenuTest, EscClosesTheNewestClosableWindowThroughItsCloseButton) {
  existingProfile();
  openMenu();
  for (const auto& [name, x] : {std::pair{"olderWindow", -3.0f}, std::pair{"newerWindow", 3.0f}})
    ASSERT_TRUE(h.catalog()
                    .buildObjectsFromJson(h.world(), {{"objects", {window(name, x)}}}, name)
                    .errors.empty());
  const float page = rootX();
  auto esc = [&] {
    h.input().injectKey(SDL_SCANCODE_ESCAPE, true);
    h.step(1);
    h.input().injectKey(SDL_SCANCODE_ESCAPE, false);
    h.step(1);
  };
  esc();
  EXPECT_FALSE(h.world().tryFind("newerWindow"));
  EXPECT_TRUE(h.world().tryFind("olderWindow"));
  esc();
  EXPECT_FALSE(h.world().tryFind("olderWindow"));
  esc();
  EXPECT_EQ(rootX(), page) << "with no window open Esc changes nothing";
}

TEST_F(MenuTest, EscClosesTheUpgradePanel) {
  existingProfile();
  openMenu();
  press("b_items");
  press("1");
  press("b_upgrade");
  h.step(1);
  ASSERT_TRUE(h.world().tryFind("weaponUpgradePanel(Clone)"));
  h.input().injectKey(SDL_SCANCODE_ESCAPE, true);
  h.step(2);
  EXPECT_FALSE(h.world().tryFind("weaponUpgradePanel(Clone)"));
}

}  // namespace
}  // namespace menu_testing
