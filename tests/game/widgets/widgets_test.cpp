// The small widgets scenes attach to buttons and captions: the pulse, the
// drawing order of captions and the button that shows up late.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/world.h"
#include "engine/render/render_types.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/store/memory_store.h"
#include "game/widgets/button_zfix.h"
#include "game/widgets/exit_button_show.h"
#include "game/widgets/on_text_layer.h"
#include "game/widgets/widget_types.h"

namespace game {
namespace {

// A bare world without the harness or a scene. It is built from the store, clock and log, so it
// has to be declared after them.
struct Widgets : ::testing::Test {
  engine::MemoryStore store;
  engine::FixedClock clock;
  engine::Log log;
  engine::World world{store, clock, log, 1};
  Widgets() {
    engine::registerRenderTypes();
    registerWidgetTypes();
  }
  void frames(int n, float seconds) {
    for (int i = 0; i < n; ++i) world.frame(seconds);
  }
};

TEST_F(Widgets, PulseSwingsBetweenTheSizeAndItsPeakAtItsSpeed) {
  struct Case {
    float scale, speed, startX;
    float peak, rate;  // expected: the top of the pulse, scale units per second
  };
  // The peak is the starting size times scale: 2 x 1.5 = 3. A zero stands for the default, 1.2 for
  // the scale and 0.3 for the speed.
  for (const Case c : {Case{0, 0, 1, 1.2f, 0.3f}, Case{1.5f, 1, 2, 3, 1}}) {
    SCOPED_TRACE(c.scale);
    engine::Object& b = *world.create("b_pulse");
    // Uneven on purpose: the pulse has to bring y to x and z to 1 from the first frame on.
    b.setLocalScale({c.startX, c.startX * 2, 5});
    auto& pulse = b.add<ButtonZfix>();
    pulse.scale = c.scale;
    pulse.speed = c.speed;
    const float dt = 0.01f;
    float low = c.startX, high = c.startX, last = c.startX;
    int turns = 0;
    float direction = -1;  // it starts shrinking
    for (int i = 0; i < 1000; ++i) {
      frames(1, dt);
      const engine::Vec3 s = b.localScale();
      ASSERT_EQ(s.y, s.x);
      ASSERT_EQ(s.z, 1);
      ASSERT_NEAR(std::abs(s.x - last), dt * c.rate, 1e-4f);
      // A step against the current direction marks a turn. Ten seconds at 0.3 a second cover 3
      // units, about 15 passes over a swing of 0.2, so four turns leave ample room.
      if ((s.x - last) * direction < 0) {
        ++turns;
        direction = -direction;
      }
      low = std::min(low, s.x);
      high = std::max(high, s.x);
      last = s.x;
    }
    // The size turns only after passing an end, so it may overshoot by one frame's step, 0.003 or
    // 0.01 here, plus rounding.
    EXPECT_NEAR(low, c.startX, dt * c.rate + 1e-4f);
    EXPECT_NEAR(high, c.peak, dt * c.rate + 1e-4f);
    EXPECT_GE(turns, 4) << "it keeps pulsing";
    world.destroy(b.ref());
    frames(1, 0);
  }
}

TEST_F(Widgets, CaptionLayerSetsTheOrderOfItsLabelAndSprite) {
  // An Order of 0 counts as not set and gives 500; another value is used as it is.
  for (const int order : {0, 7}) {
    SCOPED_TRACE(order);
    engine::Object& o = *world.create("t_caption");
    auto& label = o.add<engine::TextLabel>();
    auto& sprite = o.add<engine::SpriteRenderer>();
    o.add<OnTextLayer>().Order = order;
    frames(1, 0.02f);
    EXPECT_EQ(label.order, order == 0 ? 500 : order);
    EXPECT_EQ(sprite.order, order == 0 ? 500 : order);
  }
  // With neither a label nor a sprite the component's step fails, and the world counts it.
  world.create("t_bare")->add<OnTextLayer>();
  frames(1, 0.02f);
  EXPECT_EQ(world.failures("OnTextLayer"), 1) << "nothing to order ends the step";
}

TEST_F(Widgets, LateButtonComesIntoViewAfterItsRealSecondsEvenWhilePaused) {
  for (const float degrees : {0.0f, 90.0f}) {
    SCOPED_TRACE(degrees);
    engine::Object& b = *world.create("b_exit");
    b.setPosition({2, 3, 0});
    b.setRotation(degrees);
    b.add<ExitButtonShow>().timer = 3;
    world.setTimeScale(0);
    frames(29, 0.1f);  // 2.9 s
    // The button waits 999 units along its own right-hand axis: at 0 degrees that is (1001, 3), at
    // 90 the shift runs along y instead.
    const engine::Vec2 out = engine::Vec2{2, 3} + b.right() * 999;
    EXPECT_NEAR(b.position().x, out.x, 1e-3f);
    EXPECT_NEAR(b.position().y, out.y, 1e-3f);
    // Now 3.1 s, past the timer by enough that rounding in the sum does not matter.
    frames(2, 0.1f);
    EXPECT_NEAR(b.position().x, 2, 1e-3f);
    EXPECT_NEAR(b.position().y, 3, 1e-3f);
    EXPECT_EQ(b.get<ExitButtonShow>(), nullptr) << "the component goes once it has shown";
    world.setTimeScale(1);
    world.destroy(b.ref());
    frames(1, 0);
  }
}

}  // namespace
}  // namespace game
