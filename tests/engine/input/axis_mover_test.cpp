// The axis-steered body: the axes times speed become its velocity in every
// physics step; without "vertical", gravity keeps the vertical speed.
#include "engine/input/axis_mover.h"

#include <SDL_scancode.h>
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_types.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/store/memory_store.h"

namespace {

using engine::Vec2;

// Fixture that steers a real body in a small world. Members are destroyed in reverse order, so the
// world goes first, while the store, clock, log and both modules it refers to still exist; keep it
// declared last.
struct AxisMoverTest : ::testing::Test {
  engine::MemoryStore store;
  engine::FixedClock clock;
  engine::Log log;
  engine::Input input;
  engine::PhysicsWorld physics;
  engine::World world{store, clock, log, 3};

  AxisMoverTest() {
    engine::registerPhysicsTypes();
    engine::registerInputTypes();
    world.addModule(input);
    world.addModule(physics);
  }
  // Builds an object with a body, a circle collider and the mover. The collider keeps its default
  // size, since the tests look at velocity and not at contact.
  engine::Object& mover(float speed, bool vertical) {
    engine::Object& o = *world.create("Mover");
    o.add<engine::Rigidbody2D>();
    o.add<engine::Collider2D>().shape = "circle";
    auto& m = o.add<engine::AxisMover>();
    m.speed = speed;
    m.vertical = vertical;
    return o;
  }
  Vec2 velocity(engine::Object& o) { return o.require<engine::Rigidbody2D>().velocity(); }
};

// At speed 4 an axis of 0.5 gives 2 sideways and an axis of -1 gives -4 down, to which the step
// adds its own share of gravity.
TEST_F(AxisMoverTest, TheAxesTimesSpeedAreTheVelocityOfEveryStep) {
  engine::Object& o = mover(4, true);
  input.setAxisOverride("Horizontal", 0.5f);
  input.setAxisOverride("Vertical", -1);
  world.frame(engine::GameTime::kFixedStep);
  // Set before the step, then gravity has one step to act on it.
  EXPECT_NEAR(velocity(o).x, 2, 1e-4f);
  EXPECT_NEAR(velocity(o).y, -4 - 9.81f * engine::GameTime::kFixedStep, 1e-3f);
  input.clearAxisOverride("Horizontal");
  input.clearAxisOverride("Vertical");
  // The left key now gives -1 on the horizontal axis, so x is -1 × 4 = -4. The vertical axis is
  // back at 0, so y restarts from 0 and holds a single step of gravity; had the mover added to the
  // old velocity, x would be -2 and y still near -4.
  input.injectKey(SDL_SCANCODE_LEFT, true);
  world.frame(engine::GameTime::kFixedStep);
  EXPECT_NEAR(velocity(o).x, -4, 1e-4f);
  EXPECT_NEAR(velocity(o).y, -9.81f * engine::GameTime::kFixedStep, 1e-3f) << "set anew, not added";
}

// The vertical axis is held at 1 to show that it is ignored here: ten steps of gravity pile up
// untouched, where a steered body would be set back to 4 upwards in each step.
TEST_F(AxisMoverTest, WithoutVerticalGravityKeepsTheFall) {
  engine::Object& o = mover(4, false);
  input.setAxisOverride("Vertical", 1);
  for (int i = 0; i < 10; ++i) world.frame(engine::GameTime::kFixedStep);
  EXPECT_NEAR(velocity(o).x, 0, 1e-4f);
  EXPECT_NEAR(velocity(o).y, -9.81f * 10 * engine::GameTime::kFixedStep, 1e-2f);
}

// A mover on an object without a body fails inside the step. The world catches this and counts it
// under the type's name, so the frame itself returns normally and one step leaves one failure.
TEST_F(AxisMoverTest, WithoutABodyTheStepFails) {
  world.create("Loose")->add<engine::AxisMover>();
  world.frame(engine::GameTime::kFixedStep);
  EXPECT_EQ(world.failures("AxisMover"), 1);
}

}  // namespace
