// Shapes: what the fields make, with the object's scale and place baked in.
#include "physics_fixture.h"

namespace physics_testing {
namespace {

using ColliderTest = PhysicsTest;

// Merges the world-space boxes of the collider's fixtures. A fresh b2AABB holds no set values, so
// the first box replaces the total instead of being combined with it. With no fixtures the result
// is unset; the caller therefore asserts the fixture count first.
b2AABB boundsOf(const Collider2D& c) {
  b2AABB total;
  bool first = true;
  for (b2Fixture* f : box2dFixtures(c)) {
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
    if (first)
      total = box;
    else
      total.Combine(box);
    first = false;
  }
  return total;
}

TEST_F(ColliderTest, FieldsMakeShapes) {
  struct Case {
    const char* name;
    void (*set)(Collider2D&);
    Vec2 scale;
    size_t fixtures;
    Vec2 extent;  // of the world bounds, up to Box2D's 1 cm polygon skin
  };
  const Case cases[] = {
      {"box",
       [](Collider2D& c) {
         c.size = {2, 1};
       },
       {1, 1},
       1,
       {2, 1}},
      {"scaled box",
       [](Collider2D& c) {
         c.size = {2, 1};
       },
       {2, 3},
       1,
       {4, 3}},
      {"circle",
       [](Collider2D& c) {
         c.shape = "circle";
         // A circle can't be stretched, so the larger scale wins: radius 0.5 times 2 gives a
         // circle 2 m across on both axes.
         c.radius = 0.5f;
       },
       {2, 1},
       1,
       {2, 2}},
      {"capsule",
       [](Collider2D& c) {
         c.shape = "capsule";
         c.size = {1, 3};
       },
       {1, 1},
       1,
       {1, 3}},
      {"scaled lying capsule",
       [](Collider2D& c) {
         c.shape = "capsule";
         c.direction = "horizontal";
         // Unscaled, the ends have radius 0.5 and the straight part is 3 - 1 = 2 long. Scaled,
         // that is 2 * 2 = 4 plus two radii of 0.25, so 4.5 rather than 3 * 2 = 6.
         c.size = {3, 1};
       },
       {2, 0.5f},
       1,
       {4.5f, 0.5f}},  // the round ends take the scale across: radius 0.25
      {"short capsule",
       [](Collider2D& c) {
         c.shape = "capsule";
         // As long as it is wide, so no straight part is left between the round ends; it must
         // still give one usable fixture.
         c.size = {1, 1};
       },
       {1, 1},
       1,
       {1, 1}},
      {"convex polygon",
       [](Collider2D& c) {
         c.shape = "polygon";
         c.points = {0, 0, 2, 0, 2, 1, 0, 1};
       },
       {1, 1},
       1,
       {2, 1}},
      {"concave polygon",
       [](Collider2D& c) {
         c.shape = "polygon";
         // An L with an inward corner at (1, 1). Box2D polygons must be convex, so it has to be
         // split; six corners cut into triangles give 6 - 2 = 4 fixtures.
         c.points = {0, 0, 2, 0, 2, 1, 1, 1, 1, 2, 0, 2};
       },
       {1, 1},
       4,
       {2, 2}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Object& o = make("Shape", {10, 20});
    o.setLocalScale({k.scale.x, k.scale.y, 1});
    auto& c = o.add<Collider2D>();
    // The fields change after add() and without refresh(), so this also relies on the shape not
    // being fixed at the moment the component is added.
    k.set(c);
    ASSERT_EQ(box2dFixtures(c).size(), k.fixtures);
    const b2AABB b = boundsOf(c);
    // The skin adds 0.01 at each end, 0.02 per axis, which the tolerance of 0.025 just covers.
    EXPECT_NEAR(b.upperBound.x - b.lowerBound.x, k.extent.x, 0.025f);
    EXPECT_NEAR(b.upperBound.y - b.lowerBound.y, k.extent.y, 0.025f);
    world.destroy(o.ref());
    steps(1);
  }
}

TEST_F(ColliderTest, UnusableFieldsAreReportedAndMakeNothing) {
  struct Case {
    const char* shape;
    std::vector<float> points;
    const char* says;
  };
  for (const Case& k : {Case{"hexagon", {}, "is not box, circle, capsule or polygon"},
                        Case{"polygon", {0, 0, 1, 0, 1}, "x, y pairs"},
                        Case{"polygon", {0, 0, 1, 0, 2, 0}, "no area"}}) {
    SCOPED_TRACE(k.says);
    // Without this, a message from an earlier case could satisfy the search below.
    log.clear();
    Object& o = make("Bad", {0, 0});
    auto& c = o.add<Collider2D>();
    c.shape = k.shape;
    c.points = k.points;
    // Asking for the fixtures comes before reading the log, because the complaint is expected once
    // the shape has been asked for.
    EXPECT_TRUE(box2dFixtures(c).empty());
    bool said = false;
    for (const auto& line : log.lines()) said |= line.text.find(k.says) != std::string::npos;
    EXPECT_TRUE(said);
    world.destroy(o.ref());
    steps(1);
  }
  EXPECT_EQ(box2dWorld(physics).GetBodyCount(), 0);
}

TEST_F(ColliderTest, ShapeOnAChildSitsWhereTheChildIs) {
  Object& body = make("Body", {5, 5});
  body.setRotation(90);
  body.add<Rigidbody2D>().setBodyType("kinematic");
  // One metre along the body's x axis, which points up the world.
  Object& hand = make("Hand", {0, 0}, body.ref());
  // Turned by 90 degrees, local (1, 0) lands at world (5, 6), and the collider's offset of 0.5
  // carries it on to (5, 6.5). Were the rotation ignored, the shape would sit at (6.5, 5), the
  // point checked to be empty.
  hand.setLocalPosition({1, 0, 0});
  auto& shape = box(hand, {0.2f, 0.2f});
  shape.offset = {0.5f, 0};
  EXPECT_EQ(physics.overlapPoint({5, 6.5f}).collider, &shape);
  EXPECT_EQ(physics.overlapPoint({6.5f, 5}).collider, nullptr);
  ASSERT_EQ(box2dFixtures(shape).size(), 1u);
  EXPECT_EQ(box2dFixtures(shape)[0]->GetBody(), box2dBody(*body.get<Rigidbody2D>()));
}

TEST_F(ColliderTest, RefreshRebuildsFromTheFields) {
  Object& o = make("Grow", {0, 0});
  auto& c = box(o, {1, 1});
  // A 1 m box reaches x = 0.5, so 1.5 is outside; at 4 m it reaches 2. This query also makes the
  // old shape exist before the field changes.
  EXPECT_EQ(physics.overlapPoint({1.5f, 0}).collider, nullptr);
  c.size = {4, 1};
  c.refresh();
  EXPECT_EQ(physics.overlapPoint({1.5f, 0}).collider, &c);
}

}  // namespace
}  // namespace physics_testing
