/*
 * Gives each test a fresh engine world with a physics module attached, and short helpers that fill
 * it with bodies and shapes. Tests build objects, advance time with steps(), then read results
 * from the components or from Box2D itself. The helpers return references to what they made, so a
 * test can go on adjusting fields before the first step or query. ContactLog is a component that
 * records contact hooks as they arrive, so that a test can examine them after the steps are done.
 */
#pragma once
// A world with the physics module and helpers that build small scenes in code.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/collision.h"
#include "engine/core/world.h"
#include "engine/physics/box2d_access.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/distance_joint_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/store/memory_store.h"

namespace physics_testing {

using engine::Collider2D;
using engine::Object;
using engine::ObjectRef;
using engine::Rigidbody2D;
using engine::Vec2;
using engine::Vec3;

// Writes down the contact hooks it receives, and whether Box2D was mid-step.
struct ContactLog : engine::Component {
  struct Entry {
    bool trigger;
    std::string other;
    std::string otherTag;
    // Kept as a bare pointer for comparing identity; the names beside it are copies and stay valid
    // after the other object is destroyed.
    engine::Component* otherCollider;
    Vec2 point;
    Vec2 relativeVelocity;
    bool worldLocked;
  };
  std::vector<Entry> entries;
  void onCollisionEnter(const engine::Collision& c) override { note(false, c); }
  void onTriggerEnter(const engine::Collision& c) override { note(true, c); }
  // Both hooks end here and differ in the trigger flag alone. The lock state has to be read now,
  // inside the hook, since it says nothing once the step is over.
  void note(bool trigger, const engine::Collision& c) {
    auto* physics = world().module<engine::PhysicsWorld>();
    ASSERT_NE(physics, nullptr);
    const bool locked = box2dWorld(*physics).IsLocked();
    entries.push_back({trigger, c.other->name(), c.otherTag, c.otherCollider, c.point,
                       c.relativeVelocity, locked});
  }
};

struct PhysicsTest : ::testing::Test {
  engine::MemoryStore store;
  engine::FixedClock clock;
  engine::Log log;
  engine::PhysicsWorld physics;
  // Declared last, so it is built after the store, clock, log and physics module it works with,
  // and destroyed before them.
  engine::World world{store, clock, log, 7};

  PhysicsTest() {
    engine::registerPhysicsTypes();
    engine::types().add<ContactLog>("ContactLog");
    world.addModule(physics);
  }

  // One physics step per frame.
  void steps(int n) {
    for (int i = 0; i < n; ++i) world.frame(engine::GameTime::kFixedStep);
  }

  // The place is in world space even when a parent is given; tests that want one relative to the
  // parent call setLocalPosition afterwards.
  Object& make(const std::string& name, Vec2 at, ObjectRef parent = {}) {
    Object& o = *world.create(name, parent);
    o.setPosition({at.x, at.y, 0});
    return o;
  }
  Collider2D& box(Object& o, Vec2 size) {
    auto& c = o.add<Collider2D>();
    c.size = size;
    return c;
  }
  Collider2D& circle(Object& o, float radius) {
    auto& c = o.add<Collider2D>();
    c.shape = "circle";
    c.radius = radius;
    return c;
  }
  // A dynamic circle of 1 kg.
  Object& ball(const std::string& name, Vec2 at, float radius = 0.25f) {
    Object& o = make(name, at);
    o.add<Rigidbody2D>();
    circle(o, radius);
    return o;
  }
  // A static slab whose top is at y = 0.
  Object& floor(const std::string& name = "Floor") {
    // Centred at -0.5 and 1 m thick, which puts the top at 0. It has no Rigidbody2D, and so stays
    // put.
    Object& o = make(name, {0, -0.5f});
    box(o, {40, 1});
    return o;
  }
  Rigidbody2D& rb(const Object& o) { return o.require<Rigidbody2D>(); }
  // Dereferences the Box2D body, so the object needs a live one, not just the component.
  b2Body& bodyOf(const Object& o) { return *box2dBody(rb(o)); }
};

}  // namespace physics_testing
