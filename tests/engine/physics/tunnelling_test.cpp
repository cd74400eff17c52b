// Weapons never pass through a limb or a wall, however fast a fight flings
// them: the thinnest weapon shaft (0.108 m) against the thinnest limb (an arm,
// 0.18 m) and the thinnest arena part (a platform, 0.5 m), at 60 m/s — fights
// have been measured to throw weapons at up to 54 m/s and limbs at 80 m/s.
#include "physics_fixture.h"

namespace physics_testing {
namespace {

constexpr float kFastest = 60;  // m/s

struct Tunnelling : PhysicsTest {
  // The shaft lies across its path, so it crosses the least material per step.
  Object& weapon(Vec2 at) {
    Object& o = make("Weapon", at);
    auto& body = o.add<Rigidbody2D>();
    body.setMass(0.5f);
    body.setGravityScale(0);
    body.setBullet(true);
    box(o, {0.108f, 1.17f});
    return o;
  }
  Object& arm(Vec2 at) {
    Object& o = make("Arm", at);
    auto& body = o.add<Rigidbody2D>();
    body.setMass(0.05f);
    body.setGravityScale(0);
    auto& shape = o.add<Collider2D>();
    shape.shape = "capsule";
    shape.size = {0.18f, 0.8f};
    o.add<ContactLog>();
    return o;
  }
  // Enough steps to cover the distance at that speed, and a few more.
  static int stepsToCross(float metres, float speed) {
    return static_cast<int>(metres / (speed * engine::GameTime::kFixedStep)) + 4;
  }
  void launch(Object& o, float speed, float degrees) {
    rb(o).setVelocity(engine::rotate({speed, 0}, degrees));
  }
};

TEST_F(Tunnelling, AFastWeaponStrikesALimbInItsPathAndPushesItOn) {
  for (float speed : {5.0f, 20.0f, 40.0f, kFastest})
    for (float degrees : {-30.0f, 0.0f, 30.0f})
      for (float part : {0.0f, 0.2f, 0.4f, 0.6f, 0.8f}) {  // where in a step the limb is met
        const float offset = part * speed * engine::GameTime::kFixedStep;
        SCOPED_TRACE(testing::Message() << speed << " m/s at " << degrees << "° +" << offset);
        Object& limb = arm({3, 0});
        Object& w = weapon(Vec2{3, 0} - engine::rotate({2.5f + offset, 0}, degrees));
        launch(w, speed, degrees);
        steps(stepsToCross(2.5f, speed));
        EXPECT_FALSE(limb.require<ContactLog>().entries.empty());
        const Vec2 along = engine::rotate({1, 0}, degrees);
        const Vec2 pushed = rb(limb).velocity();
        EXPECT_GT(pushed.x * along.x + pushed.y * along.y, 1);
        world.destroy(limb.ref());
        world.destroy(w.ref());
        steps(1);
      }
}

TEST_F(Tunnelling, AFastLimbStrikesAWeaponAtRestAndPushesItOn) {
  for (float speed : {20.0f, 80.0f}) {
    SCOPED_TRACE(testing::Message() << speed << " m/s");
    Object& w = weapon({3, 0});
    Object& limb = arm({0.5f, 0});
    launch(limb, speed, 0);
    steps(stepsToCross(2.5f, speed));
    EXPECT_FALSE(limb.require<ContactLog>().entries.empty());
    EXPECT_GT(rb(w).velocity().x, 1);
    world.destroy(limb.ref());
    world.destroy(w.ref());
    steps(1);
  }
}

TEST_F(Tunnelling, AFastWeaponStopsAtAPlatform) {
  Object& platform = make("Platform", {3, 0});
  box(platform, {0.5f, 10});
  for (float speed : {20.0f, 40.0f, kFastest}) {
    SCOPED_TRACE(testing::Message() << speed << " m/s");
    Object& w = weapon({0, 0});
    launch(w, speed, 0);
    steps(stepsToCross(3, speed));
    EXPECT_LT(w.position().x, 2.75f);
    world.destroy(w.ref());
    steps(1);
  }
}

}  // namespace
}  // namespace physics_testing
