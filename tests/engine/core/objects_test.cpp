/*
 * Checks what game code relies on when it handles objects: poses under a parent, lookups, handles
 * that outlive their object, and calls by operation name. The tests build small trees with make
 * and compare world and local values, or hold an ObjectRef across a destroy. Lookups skip objects
 * that are hidden, whether by their own flag or by a parent's. Destruction takes effect at the end
 * of a frame, so a test must run one before it expects a handle to read empty.
 */
#include "engine/core/errors.h"
#include "world_fixture.h"

using engine::MissingReference;
using engine::ObjectRef;
using engine::Vec2;
using engine::Vec3;

namespace {

// Rotation goes through float arithmetic, so poses are compared within a small tolerance instead
// of exactly.
void expectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST_F(WorldTest, ChildWorldPoseFollowsParentRotationAndScale) {
  auto& parent = make("parent");
  parent.setPosition({10, 0, 1});
  parent.setRotation(90);
  parent.setLocalScale({2, 2, 1});
  auto& child = make("child", parent.ref());
  child.setLocalPosition({1, 0, 0.5f});
  // Scale comes first, then rotation, then the parent's position: (1, 0) doubles to (2, 0), turns
  // 90 degrees to (0, 2) and moves to (10, 2). Depth is 1 + 0.5.
  expectNear(child.position(), {10, 2, 1.5f});
  EXPECT_NEAR(child.rotation(), 90, 1e-4);

  // The same steps backwards: (10, 4) less (10, 0) is (0, 4), turned back it is (4, 0), and halved
  // it is (2, 0).
  child.setPosition({10, 4, 1});
  expectNear(child.localPosition(), {2, 0, 0});
  Vec2 back = parent.transformPoint(parent.inverseTransformPoint({3, -7}));
  EXPECT_NEAR(back.x, 3, 1e-4);
  EXPECT_NEAR(back.y, -7, 1e-4);
}

TEST_F(WorldTest, ReparentingKeepsWorldPoseUnlessAsked) {
  auto& a = make("a");
  a.setPosition({5, 5, 0});
  a.setRotation(30);
  auto& b = make("b");
  b.setPosition({1, 2, 0});
  b.setParent(a.ref());
  expectNear(b.position(), {1, 2, 0});
  EXPECT_NEAR(b.rotation(), 0, 1e-4);
  // Passing false keeps the local numbers instead of the world pose; at the top level the two are
  // equal.
  b.setParent({}, false);
  expectNear(b.position(), b.localPosition());
  ASSERT_TRUE(a.children().empty());
  EXPECT_THROW(a.setParent(a.ref()), std::logic_error);
}

TEST_F(WorldTest, LookupsByNameTagChildAndDescendant) {
  auto& first = make("dup");
  auto& second = make("dup");
  first.setActive(false);
  EXPECT_EQ(world.find("dup").get(), &second);  // the first active match
  first.setActive(true);
  EXPECT_EQ(world.find("dup").get(), &first);
  EXPECT_THROW(world.find("none"), MissingReference);
  EXPECT_FALSE(world.tryFind("none"));

  second.setName("renamed");
  EXPECT_EQ(world.find("renamed").get(), &second);

  auto& root = make("root");
  auto& mid = make("mid", root.ref());
  auto& leaf = make("leaf", mid.ref());
  leaf.setTag("Hero");
  mid.setTag("Hero");
  EXPECT_EQ(root.child("mid"), &mid);
  // child looks only one level down, whereas descendant also finds leaf below mid.
  EXPECT_EQ(root.child("leaf"), nullptr);
  EXPECT_EQ(root.descendant("leaf"), &leaf);
  EXPECT_EQ(world.findAllWithTag("Hero").size(), 2u);
  root.setActive(false);  // hiding a parent hides what lies below it
  EXPECT_TRUE(world.findAllWithTag("Hero").empty());
  EXPECT_FALSE(world.tryFind("leaf"));
}

TEST_F(WorldTest, DeadHandlesReadEmptyAndThrowOnUse) {
  ObjectRef ref = make("gone").ref();
  // The child is never destroyed by name; it goes because its parent does.
  ObjectRef child = make("child", ref).ref();
  world.destroy(ref);
  EXPECT_TRUE(ref.get());  // destruction waits for the frame's end
  frames(1);
  EXPECT_FALSE(ref.get());
  EXPECT_FALSE(child.get());
  EXPECT_THROW(ref->name(), MissingReference);
  // A handle that never pointed at anything throws on use just like a dead one.
  EXPECT_THROW(*ObjectRef{}, MissingReference);
  // The freed slot is reused under a new generation; the old handle stays dead.
  ObjectRef reused = make("new").ref();
  EXPECT_FALSE(ref.get());
  EXPECT_TRUE(reused.get());
}

TEST_F(WorldTest, CallByNameBoxesOneArgument) {
  using testing_components::Receiver;
  auto& o = make("o");
  auto& r = o.add<Receiver>();
  auto& other = make("other");
  struct Case {
    const char* op;
    engine::Value value;
    std::string expected;
  };
  // Each row sends one boxed value and expects the text Receiver stores in got. An empty value
  // reaches SetTarget as an empty handle, and is also what Ping gets, which takes no argument. The
  // float shows six decimals because std::to_string prints it so.
  std::vector<Case> cases = {
      {"SetNumber", 7, "int 7"},
      {"SetSpeed", 1.5f, "float 1.500000"},
      {"SetText", std::string("hi"), "text hi"},
      {"SetTarget", other.ref(), "object other"},
      {"SetTarget", engine::Value{}, "object none"},
      {"Ping", engine::Value{}, "ping"},
  };
  for (const auto& c : cases) {
    // The operation name is added to the failure message, as the loop would otherwise not tell
    // which row failed.
    EXPECT_TRUE(world.sendMessage(o.ref(), c.op, c.value)) << c.op;
    EXPECT_EQ(r.got, c.expected) << c.op;
  }
  EXPECT_FALSE(world.sendMessage(other.ref(), "Ping"));  // no such operation: ignored
  EXPECT_FALSE(world.sendMessage(o.ref(), "NoSuchOp"));
  world.sendMessage(o.ref(), "SetNumber", std::string("x"));  // wrong kind: counted, not thrown
  EXPECT_EQ(world.failures("Receiver"), 1);
}

}  // namespace
