#pragma once
// Inside the physics module, its tests and benchmarks only: the Box2D objects
// behind the components. Nothing above the engine includes this (the layers
// test checks); the game moves bodies through Rigidbody2D and the queries of
// PhysicsWorld.
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>

#include <vector>

#include "engine/physics/collider_2d.h"
#include "engine/physics/joint_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

struct Box2dAccess {
  static b2Body* body(const Rigidbody2D& r) { return r.body(); }
  static b2Joint* joint(const Joint2D& j) { return j.joint(); }
  static const std::vector<b2Fixture*>& fixtures(const Collider2D& c) { return c.fixtures(); }
  static b2World& world(PhysicsWorld& p) { return p.box2d(); }
};

// The Box2D body; null without a PhysicsWorld.
inline b2Body* box2dBody(const Rigidbody2D& body) {
  return Box2dAccess::body(body);
}
// The Box2D joint; null while there is none.
inline b2Joint* box2dJoint(const Joint2D& joint) {
  return Box2dAccess::joint(joint);
}
// The Box2D fixtures; empty while the collider is hidden.
inline const std::vector<b2Fixture*>& box2dFixtures(const Collider2D& collider) {
  return Box2dAccess::fixtures(collider);
}
// The Box2D world of the current scene.
inline b2World& box2dWorld(PhysicsWorld& physics) {
  return Box2dAccess::world(physics);
}

}  // namespace engine
