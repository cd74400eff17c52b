// The interface helpers the fight attaches: press feedback, the "online
// unlocked" caption and the following effect.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/store/memory_store.h"
#include "game/widgets/button_click_effect.h"
#include "game/widgets/instantiate_prefab.h"
#include "game/widgets/text_online_unlocked.h"
#include "match_fixture.h"

namespace match_testing {
namespace {

// A bare world with no scene and no engine modules, so each test creates the objects it needs. The
// store, clock and log are declared before the world because it is built from them and must be
// destroyed before them.
struct Helpers : ::testing::Test {
  engine::MemoryStore store;
  engine::FixedClock clock;
  engine::Log log;
  engine::World world{store, clock, log, 1};
  Helpers() { registerAll(); }
  void frames(int n, float seconds = 0.05f) {
    for (int i = 0; i < n; ++i) world.frame(seconds);
  }
};

// Two of the three scales differ in y and z, which shows that x alone counts: (0.5, 3, 2) is
// pressed to 0.4, swells to 0.55 and ends as (0.5, 0.5, 0.5), so the old y and z are lost.
TEST_F(Helpers, ClickEffectShrinksSwellsAndSettlesUniformlyFromTheXScale) {
  for (const engine::Vec3 scale :
       {engine::Vec3{1, 1, 1}, engine::Vec3{2, 1, 1}, engine::Vec3{0.5f, 3, 2}}) {
    SCOPED_TRACE(scale.x);
    engine::Object& b = *world.create("b_play");
    b.setLocalScale(scale);
    b.add<game::ButtonClickEffect>();
    // A frame of no game time shows the press itself.
    world.setTimeScale(0);
    frames(1);
    EXPECT_EQ(b.localScale(), (engine::Vec3{0.8f, 0.8f, 0.8f} * scale.x));
    world.setTimeScale(1);
    float peak = 0;
    // The effect's own removal ends the loop; the limit of 100 frames, 5 s, keeps an effect that
    // never finishes from hanging the test.
    for (int i = 0; i < 100 && b.get<game::ButtonClickEffect>(); ++i) {
      frames(1);
      const engine::Vec3 s = b.localScale();
      EXPECT_EQ(s.y, s.x);
      EXPECT_EQ(s.z, s.x);
      peak = std::max(peak, s.x);
    }
    EXPECT_FLOAT_EQ(peak, scale.x * 1.1f);
    EXPECT_EQ(b.get<game::ButtonClickEffect>(), nullptr) << "the effect removes itself";
    EXPECT_EQ(b.localScale(), (engine::Vec3{scale.x, scale.x, scale.x}));
    world.destroy(b.ref());
    frames(1);
  }
}

TEST_F(Helpers, OnlineCaptionComesToTheMiddleThenSlidesDownAfter2point5Seconds) {
  engine::ObjectRef camera = world.create("Main Camera");
  engine::Object& caption = *world.create("t_onlineUnlocked", camera);
  caption.setLocalPosition({0, -999, 0});
  caption.add<game::textOnlineUnlocked>();
  frames(24, 0.1f);  // 2.4 s
  EXPECT_EQ(caption.localPosition(), (engine::Vec3{0, 0, 0}));
  // The tolerance is just over one frame of sliding, 0.1 s × 1.5 = 0.15, so a slide that starts a
  // frame early or late still passes.
  frames(21, 0.1f);  // 4.5 s: 2 s of sliding at 1.5 units per second
  EXPECT_NEAR(caption.localPosition().y, -3, 0.16f);
  EXPECT_EQ(caption.localPosition().x, 0);
}

TEST_F(Helpers, EffectFollowsTheFighterForFourSecondsAndOutlivesIt) {
  engine::ObjectRef burst = world.createTemplate("burst");
  engine::Object& source = *world.create("effectRevive");
  source.setPosition({0, 999, -1});
  source.add<game::InstantiatePrefab>().prefabs = burst;
  engine::ObjectRef fighter = world.create("_BodyMain");
  fighter->setPosition({3, 4, 0});

  // Drawn in front of the fighter: z only orders drawing, and it keeps its own.
  engine::ObjectRef effect = world.instantiate(source.ref(), {3, 4, -1}, 0);
  // The message hands over the fighter to follow. The burst copy must exist as a child when the
  // call returns, since no frame runs before the check.
  world.sendMessage(effect, "DoScript", fighter);
  ASSERT_EQ(effect->children().size(), 1u);
  EXPECT_EQ(effect->children()[0]->name(), "burst(Clone)");
  fighter->setPosition({5, 1, 0});
  frames(1);
  EXPECT_EQ(effect->position(), (engine::Vec3{5, 1, -1}));
  EXPECT_EQ(source.position(), (engine::Vec3{0, 999, -1})) << "the scene's effect stays put";

  world.destroy(fighter);
  frames(10);
  EXPECT_EQ(effect->position().xy(), (engine::Vec2{5, 1}));
  // The reference is taken while the effect still lives, so that the copy can be seen to go with
  // its parent.
  const engine::ObjectRef copy = effect->children()[0];
  // With the earlier 1 + 10 frames this makes 81 frames of 0.05 s, 4.05 s in all.
  frames(70);  // past 4 s
  EXPECT_EQ(effect.get(), nullptr);
  EXPECT_EQ(copy.get(), nullptr);
  EXPECT_EQ(world.totalFailures(), 0);
}

}  // namespace
}  // namespace match_testing
