// Contacts: reported after the step, to both sides, once per pair of colliders.
#include "physics_fixture.h"

namespace physics_testing {
namespace {

using ContactTest = PhysicsTest;

TEST_F(ContactTest, BeginContactArrivesAfterTheStepOnBothSides) {
  Object& ground = floor();
  ground.setTag("Ground");
  Object& ball1 = ball("Ball", {0, 2});
  ball1.setTag("Player");
  auto& groundLog = ground.add<ContactLog>();
  auto& ballLog = ball1.add<ContactLog>();
  // Two seconds at 0.02 s a step. The ball's underside falls 1.75 m in about 0.6 s, so the rest of
  // the time it lies on the floor, where a contact reported again would show as a second entry.
  steps(100);

  ASSERT_EQ(ballLog.entries.size(), 1u);
  ASSERT_EQ(groundLog.entries.size(), 1u);
  const auto& b = ballLog.entries[0];
  const auto& g = groundLog.entries[0];
  // Box2D locks its world during a step and forbids creating or destroying bodies then. Hooks that
  // arrive unlocked are free to do both.
  EXPECT_FALSE(b.worldLocked);
  EXPECT_FALSE(g.worldLocked);
  EXPECT_FALSE(b.trigger);
  EXPECT_EQ(b.other, "Floor");
  EXPECT_EQ(b.otherTag, "Ground");
  EXPECT_EQ(b.otherCollider, ground.get<Collider2D>());
  EXPECT_EQ(g.other, "Ball");
  EXPECT_EQ(g.otherTag, "Player");
  EXPECT_EQ(g.otherCollider, ball1.get<Collider2D>());
  EXPECT_NEAR(b.point.y, 0, 0.05f);
  EXPECT_NEAR(b.point.x, 0, 0.05f);
  // Falling about 6 m/s onto the ground: the ball's velocity minus the ground's.
  EXPECT_LT(b.relativeVelocity.y, -5);
  // Each side sees the other's motion relative to its own, so the two vectors are exact opposites.
  EXPECT_EQ(g.relativeVelocity, -b.relativeVelocity);
}

TEST_F(ContactTest, TriggersReportTriggerEnterAndPushNothing) {
  Object& zone = make("Zone", {0, 0});
  box(zone, {4, 1}).isTrigger = true;
  auto& zoneLog = zone.add<ContactLog>();
  Object& ball1 = ball("Ball", {0, 2});
  auto& ballLog = ball1.add<ContactLog>();
  steps(100);
  ASSERT_EQ(ballLog.entries.size(), 1u);
  ASSERT_EQ(zoneLog.entries.size(), 1u);
  EXPECT_TRUE(ballLog.entries[0].trigger);
  EXPECT_TRUE(zoneLog.entries[0].trigger);
  EXPECT_EQ(ballLog.entries[0].other, "Zone");
  EXPECT_FALSE(ballLog.entries[0].worldLocked);
  // Two seconds of free fall from y = 2 end near -17.6, so -5 leaves ample room while still ruling
  // out a ball held up by the zone.
  EXPECT_LT(ball1.position().y, -5) << "fell through";
}

TEST_F(ContactTest, ACapsuleLiesFlatAndTouchesOnce) {
  Object& ground = floor();
  auto& groundLog = ground.add<ContactLog>();
  Object& stick = make("Stick", {0, 1});
  stick.add<Rigidbody2D>();
  auto& capsule = stick.add<Collider2D>();
  capsule.shape = "capsule";
  capsule.direction = "horizontal";
  capsule.size = {3, 0.4f};
  steps(100);
  // One fixture is what keeps the count below at one: a capsule pieced together from several
  // shapes would touch the floor with more than one of them.
  ASSERT_EQ(box2dFixtures(capsule).size(), 1u);
  EXPECT_EQ(groundLog.entries.size(), 1u);
  // Lying flat, the centre rests at half the thickness, 0.4 / 2 = 0.2.
  EXPECT_NEAR(stick.position().y, 0.2f, 0.03f) << "lies flat on the ground";
}

TEST_F(ContactTest, ColliderOnAChildReachesTheBodyObjectToo) {
  floor();
  Object& fighter = make("Fighter", {0, 2});
  fighter.add<Rigidbody2D>();
  auto& fighterLog = fighter.add<ContactLog>();
  // The foot has no Rigidbody2D of its own, so its shape belongs to the fighter's body. The
  // fighter has no collider, yet its log must get the entry too.
  Object& foot = make("Foot", {0, 1.5f}, fighter.ref());
  box(foot, {0.3f, 0.3f});
  auto& footLog = foot.add<ContactLog>();
  steps(100);
  ASSERT_EQ(footLog.entries.size(), 1u);
  ASSERT_EQ(fighterLog.entries.size(), 1u);
  EXPECT_EQ(fighterLog.entries[0].other, "Floor");
}

TEST_F(ContactTest, HiddenObjectsTakeNoPart) {
  struct Case {
    const char* hide;
    bool ballFalls;
  };
  // Without the floor the ball falls past it. A hidden ball has no moving body and stays at y = 2.
  // Without the pad the body still falls, but has no shape to land with.
  for (Case c : {Case{"Floor", true}, Case{"Ball", false}, Case{"Pad", true}}) {
    SCOPED_TRACE(c.hide);
    Object& ground = floor();
    auto& groundLog = ground.add<ContactLog>();
    Object& ball1 = ball("Ball", {0, 2});
    // The ball's only shape on a child: hiding it leaves a body with nothing to touch.
    ball1.get<Collider2D>()->setEnabled(false);
    Object& pad = make("Pad", {0, 2}, ball1.ref());
    circle(pad, 0.25f);
    world.find(c.hide).get()->setActive(false);
    steps(100);
    EXPECT_TRUE(groundLog.entries.empty());
    EXPECT_EQ(ball1.position().y < -5, c.ballFalls);
    // The next case makes objects with the same names and looks one up by name, so the old ones
    // must be gone first; the step lets the removal finish.
    for (const ObjectRef& r : world.roots()) world.destroy(r);
    steps(1);
  }
}

TEST_F(ContactTest, PartsOfOneNegativeGroupDoNotCollide) {
  struct Case {
    int lowerGroup;
    int upperGroup;
    bool collide;
  };
  // Box2D lets two shapes of the same negative group pass through each other, while the same
  // positive group always collides. With zero or differing groups the ordinary category filter
  // decides, which here lets them touch.
  for (Case c : {Case{-1, -1, false}, Case{1, 1, true}, Case{0, 0, true}, Case{-1, -2, true},
                 Case{-2, 0, true}}) {
    SCOPED_TRACE(testing::Message() << c.lowerGroup << " / " << c.upperGroup);
    Object& lower = make("Lower", {0, 0});
    box(lower, {2, 0.5f}).group = c.lowerGroup;
    Object& upper = make("Upper", {0, 1});
    upper.add<Rigidbody2D>();
    box(upper, {0.5f, 0.5f}).group = c.upperGroup;
    steps(100);
    // The lower box's top is at 0.25, so a stopped upper box rests with its centre near 0.5. One
    // that passes through is far below zero after two seconds.
    EXPECT_EQ(upper.position().y > 0, c.collide);
    for (const ObjectRef& r : world.roots()) world.destroy(r);
    steps(1);
  }
}

}  // namespace
}  // namespace physics_testing
