// The menu fits any window from 4:3 to 21:9: on every page, everything drawn
// there and on the bars lies inside the frame.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "menu_fixture.h"

namespace {

struct Window {
  int width, height;
};

// In the source language and in every translation: a longer text must fit too.
class MenuFits : public ::testing::TestWithParam<std::tuple<Window, const char*>> {};

TEST_P(MenuFits, EveryPageAndTheBarsAreInsideTheWindow) {
  support::HarnessConfig config = menu_testing::quietAds();
  const Window window = std::get<0>(GetParam());
  config.width = window.width;
  config.height = window.height;
  config.language = std::get<1>(GetParam());
  config.offscreen = true;
  support::Harness h(config);
  ASSERT_TRUE(h.load("MainMenu"));
  h.step(2);
  const engine::Vec2 screen = h.screenSize();
  auto& camera = *engine::Camera::findMain(h.world());
  for (const char* page : {"playPage", "multiplayerPage", "itemsPage", "infoPage", "wheelPage",
                           "achievementsPage", "shopPage"}) {
    engine::Object& p = h.find(page);
    h.find("Menu").setPosition({-p.localPosition().x, 0, 0});
    // Every drawn object on this page or on the bars, by where its box reaches.
    for (const engine::ObjectRef& root : h.world().roots()) {
      std::vector<const engine::Object*> stack{root.get()};
      while (!stack.empty()) {
        const engine::Object* o = stack.back();
        stack.pop_back();
        if (!o || !o->activeInHierarchy()) continue;
        for (const engine::ObjectRef& c : o->children()) stack.push_back(c.get());
        if (!support::isBelow(*o, p) && !support::isBelow(*o, h.find("HUD"))) continue;
        if (o->name() == "redMarkerItems" || o->name() == "redMarkerAchi") continue;  // parked
        const bool text = o->get<engine::TextLabel>() != nullptr;
        if (!text && !o->get<engine::SpriteRenderer>()) continue;
        const engine::Vec2 at = camera.worldToScreen(o->position().xy(), screen);
        // Parked far off on purpose: hidden the way the menu hides things.
        if (at.y < -1000 || at.y > screen.y + 1000 || at.x < -1000 || at.x > screen.x + 1000)
          continue;
        // A text reaches from its position by its alignment.
        float left = 0, right = 0;
        if (text) {
          const auto& label = o->require<engine::TextLabel>();
          const float width = label.preferredWidth() * camera.pixelsPerUnit(screen);
          left = label.alignment == "left" ? 0 : label.alignment == "right" ? width : width / 2;
          right = width - left;
        }
        EXPECT_TRUE(at.x - left >= 0 && at.x + right <= screen.x && at.y >= 0 && at.y <= screen.y)
            << page << ": " << o->name() << " at " << at.x << "," << at.y;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, MenuFits,
                         ::testing::Combine(::testing::Values(Window{960, 720}, Window{1280, 720},
                                                              Window{1680, 720}, Window{800, 600}),
                                            ::testing::Values("en", "ru")),
                         [](const ::testing::TestParamInfo<std::tuple<Window, const char*>>& p) {
                           const Window w = std::get<0>(p.param);
                           return std::to_string(w.width) + "x" + std::to_string(w.height) + "_" +
                                  std::get<1>(p.param);
                         });

}  // namespace
