// Pinning a body part to its pivot.
#include "game/fight/fighter_fixture.h"

namespace fighter_testing {
namespace {

using PinTest = FighterTest;

// The part's depth of 2 differs from the pivot's 5, so a copied z would show. The move from x 1 to
// 1.01 is a small one, about 2 cm, which a plain part must follow as well.
TEST_F(PinTest, APlainPartTakesThePivotsPositionEveryFrameAndKeepsItsDepth) {
  Object& pivot = *world.create("pivot");
  Object& part = *world.create("part");
  part.setPosition({0, 0, 2});
  part.add<game::bodyPointFix>().pivot = pivot.ref();
  for (float x : {1.0f, 1.01f, -3.0f}) {
    pivot.setPosition({x, 2 * x, 5});
    steps();
    EXPECT_EQ(part.position(), Vec3(x, 2 * x, 2));
  }
}

// The fixture's world has no gravity, so the drift comes only from the velocity set here: 1 unit a
// second over a 0.02 s step is 0.02, and three more steps would make it 0.08.
TEST_F(PinTest, APhysicsPartKeepsItsSwingNearThePivotAndIsPutBackWhenItDrifts) {
  Object& pivot = *world.create("pivot");
  Object& part = *world.create("part");
  part.add<Rigidbody2D>();
  part.add<game::bodyPointFix>().pivot = pivot.ref();
  steps();
  rb(part).setAngularVelocity(90);
  rb(part).setVelocity({1, 0});
  steps();                                            // 2 cm off: left to its hinge
  EXPECT_NEAR(rb(part).angularVelocity(), 90, 0.5f);  // only its own angular drag
  EXPECT_NEAR(part.position().x, 0.02f, 1e-4f);
  steps(3);  // 8 cm off: put back on the pivot
  EXPECT_EQ(part.position().xy(), Vec2(0, 0));
}

TEST_F(PinTest, WithoutItsPivotThePartStaysWhereItIs) {
  Object& pivot = *world.create("pivot");
  pivot.setPosition({1, 1, 0});
  Object& part = *world.create("part");
  part.add<game::bodyPointFix>().pivot = pivot.ref();
  steps();
  // The position reached in the first step must survive, and the missing pivot shows up as failed
  // steps of the component.
  world.destroy(pivot.ref());
  steps(3);
  EXPECT_EQ(part.position(), Vec3(1, 1, 0));
  EXPECT_GE(world.failures("bodyPointFix"), 1);
}

}  // namespace
}  // namespace fighter_testing
