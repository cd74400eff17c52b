// Bodies and their objects: who moves whom, teleports, mass, copies.
#include <cmath>

#include "physics_fixture.h"

namespace physics_testing {
namespace {

// Strength of gravity, as a positive number; the tests subtract it, since y points up.
constexpr float g = 9.81f;
// Length of one physics step in seconds. The expected speeds and distances below are worked out
// from it.
constexpr float dt = engine::GameTime::kFixedStep;

using BodyTest = PhysicsTest;

// The body writes its pose into the object in each step, and such a write must not be taken for a
// move made by code, which would reset the velocity. After 50 steps the speed is therefore the
// full sum of gravity, and the ball has dropped about 0.5 × 9.81 = 4.9 units.
TEST_F(BodyTest, BodyDrivesItsObjectWithoutTeleportingItself) {
  Object& o = ball("Ball", {0, 10});
  steps(49);
  // Taken one step before the end, because the body pose keeps the position from before the latest
  // step for drawing in between.
  const Vec3 before = o.position();
  const unsigned version = o.transformVersion();
  steps(1);
  // Falling freely for a second: the velocity was never cleared by our own writes.
  EXPECT_NEAR(rb(o).velocity().y, -g * 50 * dt, 0.01f);
  EXPECT_NEAR(o.position().y, 10 - 0.5f * g * 1.0f, 0.1f);
  EXPECT_NE(o.transformVersion(), version);
  ASSERT_TRUE(o.bodyPose.valid);
  EXPECT_EQ(o.bodyPose.previousPosition, before.xy());
}

// A pause menu brought onto the camera while the game stands still: no step
// follows, and it must still be drawn where it is, not on the way from where
// the last step left it.
TEST_F(BodyTest, ACodeMoveWhilePausedIsDrawnWhereTheObjectIs) {
  Object& o = ball("Button", {0, 999});
  steps(3);
  // With the time scale at 0 the frames still run but do no physics step, so the move has to be
  // noticed outside the step.
  world.setTimeScale(0);
  steps(1);
  o.setPosition({0, 0, 0});
  steps(1);
  // Had the old place near y = 999 been kept as the previous position, the object would be drawn
  // somewhere between the two.
  EXPECT_EQ(o.bodyPose.previousPosition, (Vec2{0, 0}));
  EXPECT_EQ(rb(o).velocity(), Vec2{});
}

// A position or rotation set by code counts as a teleport: the body takes the new pose and starts
// from rest. The 30 steps and the spin beforehand give it a speed of about -5.9 and a turning
// rate, so that a velocity kept by mistake would show.
TEST_F(BodyTest, CodeMoveTeleportsTheBodyAndClearsItsVelocity) {
  Object& o = ball("Ball", {0, 10});
  steps(30);
  rb(o).setAngularVelocity(90);
  o.setPosition({5, 20, 0});
  o.setRotation(45);
  steps(1);
  EXPECT_NEAR(o.position().x, 5, 1e-4f);
  EXPECT_NEAR(o.position().y, 20, 0.01f);
  EXPECT_NEAR(rb(o).velocity().y, -g * dt, 1e-3f);  // one step of gravity, nothing older
  EXPECT_NEAR(rb(o).angularVelocity(), 0, 1e-3f);
  // Objects keep their rotation in degrees, Box2D keeps its angle in radians.
  EXPECT_NEAR(bodyOf(o).GetAngle(), 45 * engine::kDegToRad, 1e-4f);
}

// A fighter-like group: torso, an arm on a hinge, a weapon on a tether.
struct Group {
  Object* torso;
  Object* arm;
  Object* weapon;
};

// The hinge sits at the arm's left end, world (0.5 - 0.3, 5.3) = (0.2, 5.3), and its point on the
// torso is worked out from there. The tether holds the arm's right end at (0.8, 5.3), which starts
// 1.2 units from the weapon's centre, within the distance of 1.5. The weapon is joined to the arm
// and not to the torso. Without a parent the three objects are roots.
Group makeGroup(PhysicsTest& t, ObjectRef parent = {}) {
  Object& torso = t.make("Torso", {0, 5}, parent);
  torso.add<Rigidbody2D>();
  t.box(torso, {0.5f, 1});
  Object& arm = t.make("Arm", {0.5f, 5.3f}, parent);
  arm.add<Rigidbody2D>();
  t.box(arm, {0.6f, 0.2f});
  auto& hinge = arm.add<engine::HingeJoint2D>();
  hinge.connectedBody = torso.ref();
  hinge.anchor = {-0.3f, 0};
  hinge.autoConnectedAnchor = true;
  Object& weapon = t.make("Weapon", {2, 5.3f}, parent);
  weapon.add<Rigidbody2D>();
  t.box(weapon, {0.3f, 0.3f});
  auto& tether = weapon.add<engine::DistanceJoint2D>();
  tether.connectedBody = arm.ref();
  tether.connectedAnchor = {0.3f, 0};
  tether.distance = 1.5f;
  return {&torso, &arm, &weapon};
}

TEST_F(BodyTest, TeleportMovesTheWholeJointedGroupAndClearsVelocities) {
  Group g1 = makeGroup(*this);
  steps(10);
  // Gives all three a clear velocity, so that the teleport has something to clear.
  for (Object* o : {g1.torso, g1.arm, g1.weapon}) rb(*o).setVelocity({3, 4});
  // The offsets are measured after ten steps, since the joints have let the parts move from where
  // they were built. The teleport has to keep these and not the original ones.
  const Vec2 armOffset = g1.arm->position().xy() - g1.torso->position().xy();
  const Vec2 weaponOffset = g1.weapon->position().xy() - g1.torso->position().xy();
  const float armAngle = g1.arm->rotation();

  // The flag takes the jointed bodies along. The search must go from joint to joint: the weapon
  // hangs on the arm, so looking at the torso's own joints would leave it behind.
  rb(*g1.torso).teleport({20, 30}, true);
  // The objects follow at once, before any step.
  EXPECT_NEAR(g1.torso->position().x, 20, 1e-4f);
  EXPECT_NEAR(g1.torso->position().y, 30, 1e-4f);
  for (auto [o, offset] : {std::pair{g1.arm, armOffset}, std::pair{g1.weapon, weaponOffset}}) {
    EXPECT_NEAR(o->position().x, 20 + offset.x, 1e-4f) << o->name();
    EXPECT_NEAR(o->position().y, 30 + offset.y, 1e-4f) << o->name();
  }
  EXPECT_FLOAT_EQ(g1.arm->rotation(), armAngle);
  for (Object* o : {g1.torso, g1.arm, g1.weapon}) {
    EXPECT_EQ(rb(*o).velocity(), Vec2{}) << o->name();
    EXPECT_EQ(o->bodyPose.previousPosition, o->position().xy()) << "no smear across a teleport";
  }

  // Without the flag the joints are not followed, so the arm stays near y = 30 where the first
  // teleport put it.
  rb(*g1.torso).teleport({0, 50});
  EXPECT_NEAR(g1.torso->position().y, 50, 1e-4f);
  EXPECT_NEAR(g1.arm->position().y, 30 + armOffset.y, 1e-4f) << "alone, the torso moves alone";
}

// The root has no body of its own. Moving it shifts the objects below it, and each body has to
// take this as a move by code, so the group arrives in one piece and at rest.
TEST_F(BodyTest, MovingTheRootOfBodiesMovesThemAllAndClearsVelocities) {
  Object& fighter = make("Fighter", {0, 0});
  Group g1 = makeGroup(*this, fighter.ref());
  steps(20);
  for (Object* o : {g1.torso, g1.arm, g1.weapon}) rb(*o).setVelocity({0, -3});
  const Vec2 armOffset = g1.arm->position().xy() - g1.torso->position().xy();
  const Vec2 torsoAt = g1.torso->position().xy();

  fighter.setPosition({-10, 0, 0});
  steps(1);
  EXPECT_NEAR(g1.torso->position().x, torsoAt.x - 10, 0.01f);
  EXPECT_NEAR(g1.arm->position().x - g1.torso->position().x, armOffset.x, 0.01f);
  EXPECT_NEAR(g1.arm->position().y - g1.torso->position().y, armOffset.y, 0.01f);
  // One step of gravity gives about -0.2, while a kept velocity of -3 would fall below this bound.
  for (Object* o : {g1.torso, g1.arm, g1.weapon}) EXPECT_GT(rb(*o).velocity().y, -1) << o->name();
}

// The child's body moves in world space. When the parent's body moves the parent object, the child
// object is carried along, so its pose has to be written again from its own body. In 25 steps at
// speed 1 it drifts from x = 3 to 3.5, and with no gravity it stays at y = 10.
TEST_F(BodyTest, BodyUnderAMovingBodyKeepsItsOwnPose) {
  Object& parent = ball("Parent", {0, 10});
  Object& child = make("Child", {3, 10}, parent.ref());
  child.add<Rigidbody2D>().setGravityScale(0);
  circle(child, 0.25f);
  rb(child).setVelocity({1, 0});
  steps(25);
  // The parent fell half a second, the child drifted sideways on its own.
  const b2Vec2 p = bodyOf(child).GetPosition();
  EXPECT_NEAR(child.position().x, p.x, 1e-4f);
  EXPECT_NEAR(child.position().y, p.y, 1e-4f);
  EXPECT_NEAR(p.y, 10, 1e-4f);
  EXPECT_NEAR(p.x, 3.5f, 0.01f);
  // Half a second of free fall is about 0.5 × 9.81 × 0.25 = 1.2 units, so the parent is well below
  // its child by now.
  EXPECT_LT(parent.position().y, 9);
}

// Box2D works out a body's mass anew when its shapes change, so a mass set by hand has to be put
// back after each such change. Here it is set before there is a shape at all.
TEST_F(BodyTest, MassIsSetDirectlyAndSurvivesShapeChanges) {
  Object& o = make("Block", {0, 5});
  auto& body = o.add<Rigidbody2D>();
  body.setMass(3);
  box(o, {1, 1});
  EXPECT_FLOAT_EQ(box2dBody(body)->GetMass(), 3);
  Object& part = make("Part", {1, 5}, o.ref());
  box(part, {2, 2});
  EXPECT_FLOAT_EQ(box2dBody(body)->GetMass(), 3) << "a second shape below the body";
  part.setActive(false);
  EXPECT_FLOAT_EQ(box2dBody(body)->GetMass(), 3) << "a shape hidden";
  body.setMass(5);
  EXPECT_FLOAT_EQ(box2dBody(body)->GetMass(), 5);
  // A mass of 0 hands the choice back to the shapes. The 2 × 2 part is still hidden and does not
  // count; shown, it would add 4 and make the mass 5.
  body.setMass(0);
  EXPECT_FLOAT_EQ(box2dBody(body)->GetMass(), 1) << "mass 0: from density 1 over 1 m²";
}

// A capsule turns like its two end discs and the box between them, not like
// the thin core Box2D would weigh: a limb's swing depends on it.
TEST_F(BodyTest, ACapsuleSpreadsItsMassOverItsRoundEnds) {
  Object& o = make("Limb", {0, 5});
  auto& body = o.add<Rigidbody2D>();
  body.setMass(2);
  auto& capsule = o.add<Collider2D>();
  capsule.shape = "capsule";
  // The width of 1 gives the ends a radius of 0.5, which leaves 3 - 1 = 2 for the straight part
  // and puts the disc centres at ±1.
  capsule.size = {1, 3};
  // Density 1: discs of r 0.5 at ±1 (0.785 kg, I 0.884 each), box 1 × 2
  // (2 kg, I 0.833): 3.571 kg and I 2.601, scaled to 2 kg.
  EXPECT_NEAR(box2dBody(body)->GetInertia(), 2.601f * 2 / 3.571f, 0.005f);
  // The two ends are alike, so the centre of mass must stay in the middle of the limb.
  EXPECT_NEAR(box2dBody(body)->GetLocalCenter().y, 0, 1e-4f);
}

// The body is kept while the object is hidden, but switched off. It then takes no part in the
// steps, so the height is compared for exact equality.
TEST_F(BodyTest, HidingDisablesTheBodyAndShowingBringsItBack) {
  Object& o = ball("Ball", {0, 10});
  steps(5);
  o.setActive(false);
  const float y = o.position().y;
  steps(20);
  EXPECT_FALSE(bodyOf(o).IsEnabled());
  EXPECT_EQ(o.position().y, y);
  o.setActive(true);
  steps(20);
  EXPECT_TRUE(bodyOf(o).IsEnabled());
  EXPECT_LT(o.position().y, y);
}

// A collider without a body hangs on a static one. When a body is added to its object the fixture
// moves over to it, and when that body is destroyed it goes back, always leaving exactly one
// fixture.
TEST_F(BodyTest, ColliderMovesOntoABodyAddedLaterAndBackWhenItGoes) {
  Object& o = make("Crate", {0, 5});
  auto& shape = box(o, {1, 1});
  steps(1);
  EXPECT_EQ(shape.attachedRigidbody(), nullptr);
  ASSERT_EQ(box2dFixtures(shape).size(), 1u);
  EXPECT_EQ(box2dFixtures(shape)[0]->GetBody()->GetType(), b2_staticBody);

  auto& body = o.add<Rigidbody2D>();
  steps(10);
  EXPECT_EQ(shape.attachedRigidbody(), &body);
  ASSERT_EQ(box2dFixtures(shape).size(), 1u);
  EXPECT_EQ(box2dFixtures(shape)[0]->GetBody(), box2dBody(body));
  EXPECT_LT(o.position().y, 5);

  // Destroys the component and not the object, so the collider lives on and needs a new home.
  world.destroy(body);
  steps(1);
  const float y = o.position().y;
  steps(10);
  EXPECT_EQ(shape.attachedRigidbody(), nullptr);
  ASSERT_EQ(box2dFixtures(shape).size(), 1u);
  EXPECT_EQ(box2dFixtures(shape)[0]->GetBody()->GetType(), b2_staticBody);
  EXPECT_EQ(o.position().y, y);
  // The static body is the one left; the destroyed component's body must not stay behind in the
  // Box2D world.
  EXPECT_EQ(box2dWorld(physics).GetBodyCount(), 1);
}

// References inside a template must point into the copy once it is made. A tether that still named
// the template's torso, or the torso of another copy, would join the wrong bodies.
TEST_F(BodyTest, TemplateCopiesHaveBodiesOfTheirOwn) {
  ObjectRef fighter = world.createTemplate("Fighter");
  Object& torso = *world.createTemplate("Torso", fighter);
  torso.add<Rigidbody2D>();
  box(torso, {0.5f, 1});
  Object& weapon = *world.createTemplate("Weapon", fighter);
  weapon.setLocalPosition({1, 0, 0});
  weapon.add<Rigidbody2D>();
  circle(weapon, 0.2f);
  weapon.add<engine::DistanceJoint2D>().connectedBody = torso.ref();
  steps(1);
  EXPECT_EQ(box2dWorld(physics).GetBodyCount(), 0) << "templates never wake";

  Object& a = *world.instantiate(fighter, {0, 10, 0}, 0);
  Object& b = *world.instantiate(fighter, {10, 10, 0}, 0);
  steps(1);
  // Two copies with a torso and a weapon each make 4 bodies, and one tether each makes 2 joints.
  EXPECT_EQ(box2dWorld(physics).GetBodyCount(), 4);
  EXPECT_EQ(box2dWorld(physics).GetJointCount(), 2);
  b2Body* torsoA = box2dBody(*a.child("Torso")->get<Rigidbody2D>());
  b2Body* torsoB = box2dBody(*b.child("Torso")->get<Rigidbody2D>());
  ASSERT_NE(torsoA, torsoB);
  for (Object* copy : {&a, &b}) {
    b2Joint* j = box2dJoint(*copy->child("Weapon")->get<engine::DistanceJoint2D>());
    ASSERT_NE(j, nullptr);
    // The first body of the joint belongs to the object that carries the component, the second is
    // the connected one. Both must come from the same copy.
    EXPECT_EQ(j->GetBodyA(), box2dBody(*copy->child("Weapon")->get<Rigidbody2D>()));
    EXPECT_EQ(j->GetBodyB(), box2dBody(*copy->child("Torso")->get<Rigidbody2D>()));
  }
  // Takes everything jointed to the first torso along. The second copy must stay at x = 10 with
  // its weapon 1 further right, which shows that no joint links the two groups.
  a.child("Torso")->get<Rigidbody2D>()->teleport({-20, 0}, true);
  EXPECT_NEAR(b.child("Torso")->position().x, 10, 1e-4f);
  EXPECT_NEAR(b.child("Weapon")->position().x, 11, 1e-4f);

  // A copy of a live object, too, starts with bodies and a joint of its own.
  Object& c = *world.instantiate(b.ref(), {30, 10, 0}, 0);
  // The source was alive with Box2D bodies in use. Its copy has to make new ones, which adds 2
  // bodies and 1 joint to the totals; sharing them would leave the counts as they were.
  steps(1);
  EXPECT_EQ(box2dWorld(physics).GetBodyCount(), 6);
  EXPECT_EQ(box2dWorld(physics).GetJointCount(), 3);
  EXPECT_NE(box2dBody(*c.child("Torso")->get<Rigidbody2D>()), torsoB);
  EXPECT_NEAR(c.child("Torso")->position().x, 30, 1e-4f);
  EXPECT_NEAR(b.child("Torso")->position().x, 10, 1e-4f);
  EXPECT_EQ(box2dJoint(*c.child("Weapon")->get<engine::DistanceJoint2D>())->GetBodyB(),
            box2dBody(*c.child("Torso")->get<Rigidbody2D>()));
}

// Bodies piled and tethered; the same setup twice must end bit for bit alike.
std::vector<float> simulateScene() {
  // Uses the fixture as a plain object, outside the test runner. TestBody has to be defined
  // because it is pure virtual in the base class, but it is never needed here.
  struct Run : PhysicsTest {
    void TestBody() override {}
  } run;
  run.floor();
  Object* last = nullptr;
  for (int i = 0; i < 12; ++i) {
    // The boxes stand in three columns 0.3 apart, each 1.1 higher than the last and turned 7
    // degrees further. They topple and collide, so many contacts and tethers are solved, and a
    // small difference would grow over the 1000 steps.
    Object& o = run.make("Box" + std::to_string(i), {0.3f * (i % 3), 1.0f + i * 1.1f});
    o.setRotation(7.0f * i);
    o.add<Rigidbody2D>();
    run.box(o, {0.8f, 0.8f});
    if (last) {
      auto& tether = o.add<engine::DistanceJoint2D>();
      tether.connectedBody = last->ref();
      tether.distance = 2;
    }
    last = &o;
  }
  run.steps(1000);
  std::vector<float> out;
  // Collects x, y and rotation of each root in the world's order, so that two runs can be compared
  // value by value.
  for (const ObjectRef& r : run.world.roots()) {
    out.push_back(r->position().x);
    out.push_back(r->position().y);
    out.push_back(r->rotation());
  }
  return out;
}

// The values are compared for exact equality and not within a tolerance, since equal input must
// give the same bits. The sizes are checked first, as the loop reads both lists by the same index.
TEST(PhysicsDeterminism, SameSetupSameSteps) {
  const std::vector<float> first = simulateScene();
  const std::vector<float> second = simulateScene();
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << i;
}

// The module is held by pointer so that it can be destroyed while the world and its components
// live on.
TEST(PhysicsLifetime, ModuleMayGoBeforeTheWorld) {
  engine::MemoryStore store;
  engine::FixedClock clock;
  engine::Log log;
  engine::World world(store, clock, log);
  engine::registerPhysicsTypes();
  auto physics = std::make_unique<engine::PhysicsWorld>();
  world.addModule(*physics);
  Object& a = *world.create("A");
  a.add<Rigidbody2D>();
  a.add<Collider2D>();
  Object& b = *world.create("B");
  b.add<Rigidbody2D>();
  b.add<engine::DistanceJoint2D>().connectedBody = a.ref();
  // Runs a frame with the module in place before it is taken away.
  world.frame(0.02f);
  // The components outlive their Box2D counterparts from here on. They must answer with null and
  // not keep pointers into the destroyed Box2D world, also when the world itself is torn down at
  // the end of the test.
  physics.reset();
  EXPECT_EQ(box2dBody(*a.get<Rigidbody2D>()), nullptr);
  EXPECT_EQ(box2dJoint(*b.get<engine::DistanceJoint2D>()), nullptr);
}

}  // namespace
}  // namespace physics_testing
