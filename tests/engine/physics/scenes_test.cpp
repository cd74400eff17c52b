// One b2World per scene: kept-alive bodies carry over into the next one.
#include "physics_fixture.h"

namespace physics_testing {
namespace {

// Each scene builds one crate under its own name, so a test can tell which scene was built.
struct TwoScenes : engine::SceneSource {
  bool contains(const std::string& name) const override { return name == "a" || name == "b"; }
  bool validate(const std::string&, std::string&) override { return true; }
  void build(engine::World& world, const std::string& name) override {
    Object& crate = *world.create(name == "a" ? "CrateA" : "CrateB");
    crate.add<Rigidbody2D>();
    crate.add<Collider2D>();
  }
};

using SceneTest = PhysicsTest;

TEST_F(SceneTest, EachSceneHasItsOwnWorldAndKeptBodiesComeAlong) {
  TwoScenes scenes;
  world.setSceneSource(&scenes);
  // Set before either scene is loaded, to show that the value also reaches the second scene's
  // world.
  physics.setGravity({0, -2});
  ASSERT_TRUE(world.loadSceneNow("a"));
  Object& ball1 = ball("Ball", {0, 10});
  world.keepAlive(ball1.ref());
  steps(10);
  // Used for the count below and not after the next load, when the scene's world is replaced.
  b2World* first = &box2dWorld(physics);
  EXPECT_EQ(first->GetBodyCount(), 2);
  const float y = ball1.position().y;

  ASSERT_TRUE(world.loadSceneNow("b"));
  EXPECT_EQ(box2dWorld(physics).GetBodyCount(), 2) << "CrateB and the kept ball";
  EXPECT_EQ(box2dWorld(physics).GetGravity().y, -2);
  EXPECT_NE(world.tryFind("CrateB").get(), nullptr);
  // Exact equality: moving to the new scene must not shift the ball or run a step.
  EXPECT_EQ(ball1.position().y, y);
  steps(10);
  EXPECT_LT(ball1.position().y, y);
  EXPECT_NE(box2dBody(rb(ball1)), nullptr);
  // A Box2D body can't change worlds, so the kept ball needs a new body in the current one.
  EXPECT_EQ(box2dBody(rb(ball1))->GetWorld(), &box2dWorld(physics));
}

}  // namespace
}  // namespace physics_testing
