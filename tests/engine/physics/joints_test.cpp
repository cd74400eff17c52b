// Tethers and hinges.
#include <algorithm>

#include "physics_fixture.h"

namespace physics_testing {
namespace {

using engine::DistanceJoint2D;
using engine::HingeJoint2D;

// Builds the two ends of a joint. A post is given a static Rigidbody2D because a joint needs a
// body at its far end, and a static one doesn't give way under the load.
struct JointTest : PhysicsTest {
  Object& post(Vec2 at) {
    Object& o = make("Post", at);
    o.add<Rigidbody2D>().setBodyType("static");
    return o;
  }
  // Puts the joint on the first object and points it at the second. The fields are written
  // directly, with no step in between, so callers can look for the Box2D joint straight away.
  DistanceJoint2D& tether(Object& from, Object& to, float length) {
    auto& j = from.add<DistanceJoint2D>();
    j.connectedBody = to.ref();
    j.distance = length;
    return j;
  }
};

TEST_F(JointTest, TetherNeverExceedsItsLengthAndGoesSlack) {
  Object& anchor = post({0, 10});
  // Starts 1 m from the post with 3 m of rope: falls freely, then swings.
  Object& weight = ball("Weight", {1, 10});
  tether(weight, anchor, 3);
  float longest = 0;
  float shortest = 1e9f;
  for (int i = 0; i < 1500; ++i) {
    steps(1);
    const float d = distance(weight.position().xy(), anchor.position().xy());
    longest = std::max(longest, d);
    // The weight starts 1 m from the post, so the opening steps would meet the slack check without
    // the throw; they are left out.
    if (i > 100) shortest = std::min(shortest, d);
    // Six steps have run by now, 6 * 0.02 = 0.12 s. Plain free fall gives about -1.18 m/s, so a
    // rope that already pulled or pushed would show here.
    if (i == 5) {
      EXPECT_NEAR(rb(weight).velocity().y, -9.81f * 0.12f, 0.01f) << "slack rope";
    }
    // On a 1 kg ball an impulse of 12 adds 12 m/s upwards, enough to slacken the rope.
    if (i == 300) rb(weight).addImpulse({0, 12});  // thrown up towards the post
  }
  EXPECT_LE(longest, 3.02f);
  EXPECT_GT(longest, 2.95f) << "the rope did go taut";
  EXPECT_LT(shortest, 2.5f) << "after the throw the weight came closer than the rope";
}

TEST_F(JointTest, TheEnabledFlagIsTheJointsExistence) {
  Object& anchor = post({0, 10});
  Object& weight = ball("Weight", {2, 10});
  auto& j = tether(weight, anchor, 2);
  EXPECT_NE(box2dJoint(j), nullptr);
  EXPECT_EQ(box2dWorld(physics).GetJointCount(), 1);

  // No step runs between these changes and the checks, so the joint has to go and come back at
  // once.
  j.setEnabled(false);
  EXPECT_EQ(box2dJoint(j), nullptr);
  EXPECT_EQ(box2dWorld(physics).GetJointCount(), 0);
  j.setEnabled(true);
  EXPECT_NE(box2dJoint(j), nullptr);
  EXPECT_EQ(box2dWorld(physics).GetJointCount(), 1);

  weight.setActive(false);
  EXPECT_EQ(box2dJoint(j), nullptr);
  weight.setActive(true);
  EXPECT_NE(box2dJoint(j), nullptr);

  // Destroying the component invalidates j, so from here on the check goes through the world's
  // joint count.
  world.destroy(j);
  steps(1);
  EXPECT_EQ(box2dWorld(physics).GetJointCount(), 0);
}

TEST_F(JointTest, PickUpAndDrop) {
  Object& hand = post({0, 10});
  Object& other = post({5, 10});
  Object& weapon = ball("Weapon", {1, 10});
  auto& j = weapon.add<DistanceJoint2D>();
  j.distance = 1;
  // Switched off while it has no connected body, so the step below must pass without making a
  // joint.
  j.setEnabled(false);
  steps(1);
  EXPECT_EQ(box2dWorld(physics).GetJointCount(), 0);

  j.setConnectedBody(hand.ref());
  j.setEnabled(true);
  ASSERT_NE(box2dJoint(j), nullptr);
  EXPECT_EQ(box2dJoint(j)->GetBodyB(), box2dBody(rb(hand)));
  // Changing the target of an enabled joint has to replace the old Box2D joint; the count of 1
  // below shows that none is left behind.
  j.setConnectedBody(other.ref());
  ASSERT_NE(box2dJoint(j), nullptr);
  EXPECT_EQ(box2dJoint(j)->GetBodyB(), box2dBody(rb(other)));
  EXPECT_EQ(box2dWorld(physics).GetJointCount(), 1);
  j.setEnabled(false);
  EXPECT_EQ(box2dWorld(physics).GetJointCount(), 0);
}

TEST_F(JointTest, DestroyingAConnectedBodyClearsTheJointAndANewOneIsJoined) {
  Object& anchor = post({0, 10});
  Object& weight = ball("Weight", {2, 10});
  auto& j = tether(weight, anchor, 2);
  steps(1);
  // Box2D deletes a body's joints together with the body, so the component must let go of its
  // pointer or be left with a dangling one.
  world.destroy(anchor.ref());
  steps(1);
  EXPECT_EQ(box2dJoint(j), nullptr);
  EXPECT_EQ(box2dWorld(physics).GetJointCount(), 0);
  // The component stays enabled with its target gone, and must get through further steps in that
  // state.
  steps(5);

  Object& second = post({2, 12});
  j.setConnectedBody(second.ref());
  EXPECT_NE(box2dJoint(j), nullptr);
}

TEST_F(JointTest, JointWaitsForABodyThatIsNotThereYet) {
  Object& weight = ball("Weight", {2, 10});
  Object& late = make("Late", {0, 10});
  // Made inactive before the Rigidbody2D is added, so there is no body to join to yet.
  late.setActive(false);
  late.add<Rigidbody2D>();
  auto& j = tether(weight, late, 2);
  steps(2);
  EXPECT_EQ(box2dJoint(j), nullptr);
  // Nothing is called on the joint itself: the other body's arrival alone must complete it.
  late.setActive(true);
  EXPECT_NE(box2dJoint(j), nullptr);
}

TEST_F(JointTest, HingeHoldsItsAnchorAndLimits) {
  Object& anchor = post({0, 10});
  Object& limb = make("Limb", {1, 10});
  limb.add<Rigidbody2D>();
  box(limb, {2, 0.2f});
  auto& hinge = limb.add<HingeJoint2D>();
  hinge.connectedBody = anchor.ref();
  // The limb is 2 m long and centred at (1, 10), so local (-1, 0) is its left end, at the post's
  // own position (0, 10).
  hinge.anchor = {-1, 0};
  hinge.autoConnectedAnchor = true;
  hinge.useLimits = true;
  hinge.lowerAngle = -30;
  hinge.upperAngle = 30;
  float lowest = 0;
  for (int i = 0; i < 300; ++i) {
    steps(1);
    const float angle = hinge.jointAngle();
    // The solver may overshoot a limit slightly, hence 1.5 degrees of slack on 30.
    EXPECT_GE(angle, -31.5f);
    EXPECT_LE(angle, 31.5f);
    lowest = std::min(lowest, angle);
    EXPECT_LT(distance(limb.transformPoint({-1, 0}), Vec2{0, 10}), 0.02f);
  }
  EXPECT_LT(lowest, -28) << "gravity pulls the limb down onto the lower limit";
  // The post doesn't turn, so the joint's angle relative to it equals the limb's own rotation.
  EXPECT_NEAR(limb.rotation(), hinge.jointAngle(), 0.01f);
}

}  // namespace
}  // namespace physics_testing
