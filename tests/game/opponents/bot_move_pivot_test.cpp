/*
 * Checks how BotMovePivot turns a bot's steering point around its fighter. The pivot sits on its
 * parents object and alternates by its timer: above zero it faces the target, below zero it spins
 * at speedRot. SetMove sets the timer from outside, and a value of exactly 0.4 also flips the spin
 * side and draws a new speed. The last test loads the catalogue's own template instead of the one
 * built by the fixture.
 */
#include "game/opponents/bot_move_pivot.h"

#include <cmath>

#include "game/opponents/opponent_fixture.h"
#include "game/opponents/opponent_types.h"
#include "support/harness.h"

namespace opponent_testing {
namespace {

using game::BotMovePivot;

constexpr float kDt = 0.01f;

// A copy of the pivot template following `anchor`, with a target 10 straight
// above it.
struct SteeringPivot : OpponentTest {
  Object* anchor = world.create("anchor").get();
  Object* aim = world.create("aim").get();
  ObjectRef copy;
  BotMovePivot* pivot = nullptr;

  // parents and target are set before the first frame, so the pivot has both when it starts up.
  // The aim is straight above the anchor, which makes the facing angle 90 degrees.
  SteeringPivot() {
    anchor->setPosition({1, 1, 0});
    aim->setPosition({1, 11, 0});
    copy = world.instantiate(pivotTemplate, {0, 0, 0}, 0);
    pivot = &copy->require<BotMovePivot>();
    pivot->parents = anchor->ref();
    pivot->target = aim->ref();
  }
  Vec2 point() const { return copy->child("pivot")->position().xy(); }
};

TEST_F(SteeringPivot, FacesTheTargetThenSpinsForOnePointSixSecondsAtTheStartSpeed) {
  frames(1, kDt);
  EXPECT_FLOAT_EQ(pivot->speedRot, 300);
  EXPECT_EQ(copy->position(), anchor->position());
  EXPECT_FLOAT_EQ(copy->rotation(), 90);
  EXPECT_NEAR(point().x, 1, 1e-4f);
  EXPECT_NEAR(point().y, 4, 1e-4f) << "facing puts the point toward the target";

  // At 300 degrees a second, a frame of 0.01 s turns 3 degrees, so 1.6 s of spinning is 160 frames
  // or 480 degrees. Counting this way relies on rotation() running on past 360; a wrapped angle
  // would end at the assertion below.
  int spinning = 0;
  for (int i = 0; i < 400; ++i) {
    const float before = copy->rotation();
    frames(1, kDt);
    const float turn = copy->rotation() - before;
    if (std::fabs(turn - 300 * kDt) < 1e-3f) {
      ASSERT_NEAR(engine::distance(point(), anchor->position().xy()), 3, 1e-3f);
      ++spinning;
      continue;
    }
    ASSERT_FLOAT_EQ(copy->rotation(), 90) << "facing, or spinning the positive way on side 0";
    if (spinning > 0) break;
  }
  EXPECT_NEAR(static_cast<float>(spinning) * kDt, 1.6f, 2 * kDt);
}

// The comparison is exact, so callers have to pass the very value 0.4f; 0.41 only sets the timer.
TEST_F(SteeringPivot, ATimerOfExactlyPointFourFlipsTheSideAndDrawsASpeed) {
  frames(1, kDt);
  pivot->SetMove(0.4f);
  frames(1, kDt);
  EXPECT_EQ(pivot->side, 1);
  EXPECT_GE(pivot->speedRot, 20);
  EXPECT_LE(pivot->speedRot, 469);
  EXPECT_EQ(pivot->speedRot, std::floor(pivot->speedRot));
  EXPECT_NEAR(pivot->timer, 0.4f - kDt, 1e-6f);

  pivot->SetMove(0.41f);
  frames(1, kDt);
  EXPECT_EQ(pivot->side, 1) << "only exactly 0.4 counts";
  pivot->SetMove(0.4f);
  frames(1, kDt);
  EXPECT_EQ(pivot->side, 0);
}

// A speed drawn once and kept while the target stays in reach left a slow
// spinner pressing at its target for the rest of the fight.
TEST_F(SteeringPivot, EverySpinDrawsItsOwnSpeed) {
  frames(1, kDt);
  pivot->speedRot = 20;  // a sixth of a turn, then it faces the target again
  bool spun = false;
  // Ends when the timer is above zero again after a spin has been seen; 500 frames, or 5 s, is the
  // limit.
  for (int i = 0; i < 500 && !(spun && pivot->timer > 0); ++i) {
    frames(1, kDt);
    spun = spun || pivot->timer < 0;
  }
  ASSERT_GT(pivot->timer, 0) << "the slow spin ended";
  const float next = pivot->speedRot;
  EXPECT_NE(next, 20);
  EXPECT_GE(next, 20);
  EXPECT_LE(next, 469);
  EXPECT_EQ(next, std::floor(next));

  while (pivot->timer > 0) frames(1, kDt);
  const float before = copy->rotation();
  frames(1, kDt);
  EXPECT_NEAR(copy->rotation() - before, next * kDt, 1e-3f) << "the next spin turns at it";
}

TEST_F(SteeringPivot, FollowsItsFighterAndGoesWithIt) {
  frames(1, kDt);
  anchor->setPosition({5, -2, 0});
  frames(1, kDt);
  EXPECT_EQ(copy->position(), Vec3(5, -2, 0));
  world.destroy(anchor->ref());
  frames(2, kDt);
  EXPECT_FALSE(copy.get());
}

// The other tests build their pivot by hand with the point at {3, 0, 0}; this one holds the loaded
// template to the same layout.
TEST(BotPivotTemplate, PutsItsPointThreeUnitsOutOnItsXAxis) {
  game::registerOpponentTypes();
  support::Harness h;
  const ObjectRef t = h.catalog().loadTemplate(h.world(), "fight/bot_pivot");
  ASSERT_TRUE(t.get()) << "see the log";
  const Object* point = t->child("pivot");
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(t->require<BotMovePivot>().pivot, point->ref());
  EXPECT_EQ(point->localPosition(), Vec3(3, 0, 0));
}

}  // namespace
}  // namespace opponent_testing
