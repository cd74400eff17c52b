// The hint steps that chain the scenes' hints: tutorialOne waits for its
// items to leave the right-hand side, triggerAction for any fighter to step
// into its area.
#include "engine/physics/collider_2d.h"
#include "game/tutorials/hint_after_right_clears.h"
#include "game/tutorials/trigger_action.h"
#include "lesson_fixture.h"

namespace lesson_testing {
namespace {

using StepOne = LessonTest;

// The first case puts items at -10, -5 and exactly 0 against posX 0: an item on the line does not
// hold the step back. With no items there is nothing to wait for. Either way one frame activates
// nextObject, destroys destObject and leaves the step itself no longer shown.
TEST_F(StepOne, CompletesInItsFirstFrameWhenNothingLiesRightOfTheLine) {
  struct Case {
    std::vector<float> xs;
    const char* what;
  };
  for (const Case& c : {Case{{-10, -5, 0}, "all left or on the line"}, Case{{}, "no items"}}) {
    SCOPED_TRACE(c.what);
    engine::ObjectRef next = make("next");
    next->setActive(false);
    engine::ObjectRef closed = make("closed");
    std::vector<engine::ObjectRef> items;
    for (float x : c.xs) items.push_back(make("item", {x, 0}));
    component<game::tutorialOne>("step", [&](engine::Object&, game::tutorialOne& t) {
      t.items = items;
      t.posX = 0;
      t.nextObject = next;
      t.destObject = closed;
    });
    frames();
    EXPECT_TRUE(next->activeSelf());
    EXPECT_FALSE(closed.get());
    EXPECT_FALSE(shown("step"));
    // Both cases share one world, so this pass's next and items are destroyed, and a frame run,
    // before the second pass makes objects under the same names.
    world().destroy(next);
    for (const engine::ObjectRef& item : items) world().destroy(item);
    frames();
  }
}

// posX keeps its default here, so the test needs that default to be at least -0.5 and below 0.5:
// late holds the step back at 0.5 and lets it go at -0.5, while early at -3 is already past.
TEST_F(StepOne, WaitsWhileOneItemLiesRightOfTheLine) {
  engine::ObjectRef next = make("next");
  next->setActive(false);
  engine::ObjectRef late = make("late", {0.5f, 0});
  component<game::tutorialOne>("step", [&](engine::Object&, game::tutorialOne& t) {
    t.items = {make("early", {-3, 0}), late};
    t.nextObject = next;
  });
  frames(3);
  EXPECT_FALSE(next->activeSelf());
  late->setPosition({-0.5f, 0, 0});
  frames();
  EXPECT_TRUE(next->activeSelf());
}

// The opponent an item stands for may fall before the hint goes.
TEST_F(StepOne, AnItemThatIsGoneNoLongerHoldsItBack) {
  engine::ObjectRef next = make("next");
  next->setActive(false);
  engine::ObjectRef fallen = make("fallen", {5, 0});
  component<game::tutorialOne>("step", [&](engine::Object&, game::tutorialOne& t) {
    t.items = {fallen};
    t.nextObject = next;
  });
  frames(2);
  EXPECT_FALSE(next->activeSelf());
  world().destroy(fallen);
  frames(2);
  EXPECT_TRUE(next->activeSelf());
  // The step must pass over the dead reference without failing on it, so its failure count has to
  // stay at zero.
  EXPECT_EQ(world().failures("tutorialOne"), 0);
}

// A fight scene, for fighters with physics.
struct StepArea : LessonTest {
  StepArea() : LessonTest("3") {}
  game::triggerAction& area(const std::string& name, engine::Vec2 at, engine::ObjectRef next,
                            bool falseActive = false) {
    return component<game::triggerAction>(
        name,
        [&](engine::Object& o, game::triggerAction& t) {
          // The collider is added during setup, so it is already on the object when the trigger
          // awakes.
          auto& zone = o.add<engine::Collider2D>();
          zone.size = {3, 3};
          zone.isTrigger = true;
          t.nextObject = next;
          t.falseActive = falseActive;
        },
        at);
  }
};

TEST_F(StepArea, AnyFightersBodyPartCompletesIt) {
  engine::ObjectRef next = make("next");
  next->setActive(false);
  // Where the level's first opponent stands, far from the player.
  area("zone", h.find("BOT").child("_BodyMain")->position().xy(), next);
  frames(3);
  EXPECT_FALSE(shown("zone"));
  EXPECT_TRUE(next->activeSelf());
}

TEST_F(StepArea, StartsHiddenWhenAskedAndFollowsItsObject) {
  engine::ObjectRef marker = make("marker", {100, 100});
  game::triggerAction& hidden = area("hidden", {100, 200}, {}, true);
  frames();
  EXPECT_FALSE(shown("hidden"));
  // The marker is given only after the step has hidden itself. Activating it again must not hide
  // it a second time, and the next frame must carry it from (100, 200) to the marker at (100,
  // 100).
  hidden.positionObject = marker;
  hidden.object().setActive(true);
  frames();
  EXPECT_TRUE(shown("hidden")) << "hidden once, before its first frame";
  EXPECT_EQ(hidden.object().position().xy(), marker->position().xy());
}

}  // namespace
}  // namespace lesson_testing
