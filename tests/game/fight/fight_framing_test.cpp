// A fight is framed clear of its on-screen controls: with the player's
// fighter standing on the floor, the camera shows enough of the floor below
// him that the stick and the drop button, low in the bottom corners, lie
// under the feet of anyone standing there, wherever along the floor.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "engine/input/joystick.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "game/profile/first_start.h"
#include "support/harness.h"

namespace {

constexpr float kStand = 1.35f;  // m from a standing fighter's body down to his feet

TEST(FightFraming, FightersOnTheFloorStandAboveTheControls) {
  for (auto [width, height] : {std::pair{1280, 720}, {800, 600}, {2560, 1080}, {1680, 720}}) {
    for (const char* scene :
         {"1", "3", "12", "24", "1Survival", "3multiplayer5", "5multiplayer1v1"}) {
      SCOPED_TRACE(std::string(scene) + " at " + std::to_string(width) + "x" +
                   std::to_string(height));
      support::HarnessConfig config;
      config.width = width;
      config.height = height;
      support::Harness h(config);
      game::ensureFirstStart(h.runtime().store(), h.world().random());
      ASSERT_TRUE(h.load(scene));
      h.step(1);
      engine::Object& ground = *h.find("Arena").child("ground1");
      const float floor = ground.position().y + ground.require<engine::Collider2D>().size.y / 2;
      engine::Object& hero = *h.find("HERO").child("_BodyMain");
      const float x = hero.position().x;
      for (int i = 0; i < 240; ++i) {  // the camera settles on him standing
        hero.setPosition({x, floor + kStand, hero.position().z});
        h.step(1);
      }
      // Both shown, as in a fight with a weapon in hand.
      h.find("releaseButton").child("ButtonReleaseWeap")->setActive(true);
      const engine::Vec2 screen = h.screenSize();
      const float floorLine =
          engine::Camera::findMain(h.world())->worldToScreen({x, floor}, screen).y;
      std::set<std::string> seen;
      for (const engine::PlacedPart& p : engine::layoutCanvases(h.world(), screen)) {
        const engine::Object& o = p.part->object();
        float top = 0;
        if (const auto* stick = o.get<engine::Joystick>())
          top = p.rect.center().y - stick->baseSize * p.scale / 2;
        else if (o.name() == "ButtonReleaseWeap")
          top = p.rect.y;
        else
          continue;
        seen.insert(o.name());
        EXPECT_LE(floorLine, top + 1) << o.name();
      }
      EXPECT_EQ(seen.size(), 2u);
    }
  }
}

}  // namespace
