// Point and ray queries.
#include "physics_fixture.h"

namespace physics_testing {
namespace {

using QueryTest = PhysicsTest;

TEST_F(QueryTest, OverlapPointFindsVisibleColliders) {
  Object& crate = make("Crate", {0, 0});
  // The collider's address is kept so that the hit can be matched to this very collider, not just
  // to its object.
  auto& crateShape = box(crate, {2, 2});
  Object& zone = make("Zone", {5, 0});
  box(zone, {2, 2}).isTrigger = true;
  Object& hidden = make("Hidden", {10, 0});
  box(hidden, {2, 2});
  hidden.setActive(false);

  // The crate reaches from -1 to 1 on both axes: (0.9, -0.9) is just inside a corner, and (1.1, 0)
  // below is 0.1 past the side.
  auto hit = physics.overlapPoint({0.9f, -0.9f});
  EXPECT_EQ(hit.collider, &crateShape);
  EXPECT_EQ(hit.object, crate.ref());
  EXPECT_EQ(physics.overlapPoint({1.1f, 0}).collider, nullptr);
  EXPECT_EQ(physics.overlapPoint({5, 0}).collider, nullptr) << "triggers only when asked";
  EXPECT_EQ(physics.overlapPoint({5, 0}, true).object, zone.ref());
  // Triggers are asked for here too, which leaves the inactive object as the reason for the miss.
  EXPECT_EQ(physics.overlapPoint({10, 0}, true).collider, nullptr);
}

TEST_F(QueryTest, OverlapPointPrefersTheLowestZ) {
  Object& back = make("Back", {0, 0});
  back.setPosition({0, 0, 5});
  box(back, {2, 2});
  Object& front = make("Front", {0, 0});
  front.setPosition({0, 0, -1});
  box(front, {2, 2});
  // Two hits prove that both boxes cover the point, so the next check really tests the choice by
  // z: -1 wins over 5.
  EXPECT_EQ(physics.overlapPointAll({0, 0}).size(), 2u);
  EXPECT_EQ(physics.overlapPoint({0, 0}).object, front.ref());
}

// A panel moved onto the screen while the game is paused (no physics step
// since) is hit where it now is, not where it was.
TEST_F(QueryTest, QueriesSeeObjectsMovedByCodeSinceTheLastStep) {
  Object& panel = make("Panel", {0, 999});
  box(panel, {2, 2});
  // No step is run between these calls, so the query itself has to bring the moved box up to date.
  EXPECT_EQ(physics.overlapPoint({0, 999}).object, panel.ref());
  panel.setPosition({0, 0, 0});
  EXPECT_EQ(physics.overlapPoint({0, 0}).object, panel.ref());
  EXPECT_EQ(physics.overlapPoint({0, 999}).collider, nullptr);
  EXPECT_EQ(physics.raycast({-5, 0}, {1, 0}, 10).object, panel.ref());
}

TEST_F(QueryTest, RaycastGivesTheNearestVisibleHit) {
  Object& near = make("Near", {3, 0});
  box(near, {1, 1});
  Object& far = make("Far", {6, 0});
  auto& farShape = box(far, {1, 1});
  Object& zone = make("Zone", {1, 0});
  box(zone, {1, 1}).isTrigger = true;

  // The direction has length 2, yet the distance comes back in world units: the near box starts at
  // 3 - 0.5 = 2.5. The zone, from 0.5 to 1.5, is crossed first but skipped as a trigger.
  auto hit = physics.raycast({0, 0}, {2, 0}, 10);
  EXPECT_EQ(hit.object, near.ref());
  EXPECT_NEAR(hit.distance, 2.5f, 0.02f);
  EXPECT_NEAR(hit.point.x, 2.5f, 0.02f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
  EXPECT_EQ(physics.raycast({0, 0}, {1, 0}, 10, true).object, zone.ref());
  EXPECT_EQ(physics.raycast({0, 0}, {1, 0}, 2).collider, nullptr) << "too short";
  EXPECT_EQ(physics.raycast({0, 0}, {0, 0}, 10).collider, nullptr) << "no direction";

  // With the near box hidden the ray goes on to the far one, whose face is at 6 - 0.5 = 5.5.
  near.setActive(false);
  hit = physics.raycast({0, 0}, {1, 0}, 10);
  EXPECT_EQ(hit.collider, &farShape);
  EXPECT_NEAR(hit.distance, 5.5f, 0.02f);
}

// Box2D tests points and rays against a capsule's thin core only; the round
// sides and ends must be found too, and missed just outside them.
TEST_F(QueryTest, QueriesMeetACapsuleByItsOutline) {
  Object& limb = make("Limb", {0, 0});
  auto& capsule = limb.add<Collider2D>();
  capsule.shape = "capsule";
  capsule.size = {0.4f, 2};  // radius 0.2, end centres at y = ±0.8
  EXPECT_EQ(physics.overlapPoint({0.18f, 0}).collider, &capsule) << "side";
  EXPECT_EQ(physics.overlapPoint({0, 0.98f}).collider, &capsule) << "end";
  EXPECT_EQ(physics.overlapPoint({0.22f, 0}).collider, nullptr);
  // This point is inside the 0.4 by 2 bounding box, but about 0.24 from the end centre (0, 0.8),
  // which is more than the radius of 0.2.
  EXPECT_EQ(physics.overlapPoint({0.17f, 0.97f}).collider, nullptr) << "past the round corner";

  // The straight side is at x = -0.2, so the ray travels 5 - 0.2 = 4.8; stopping at the core would
  // give 5.
  auto side = physics.raycast({-5, 0.3f}, {1, 0}, 10);
  EXPECT_EQ(side.collider, &capsule);
  EXPECT_NEAR(side.distance, 4.8f, 0.01f);
  // The round end tops out at 0.8 + 0.2 = 1, which is 4 below the start.
  auto end = physics.raycast({0, 5}, {0, -1}, 10);
  EXPECT_NEAR(end.distance, 4.0f, 0.01f);
  EXPECT_NEAR(end.normal.y, 1, 1e-3f);
}

}  // namespace
}  // namespace physics_testing
