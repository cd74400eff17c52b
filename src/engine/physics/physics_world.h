#pragma once
// The physics module: one b2World per scene, stepped at the fixed step of game
// time. Each step: pending components are realized; bodies whose objects code
// moved follow them (a teleport: velocities cleared); the world steps; bodies
// write their poses to their objects; the contacts Box2D reported during the
// step reach the components. Nothing is made or destroyed inside a Box2D
// callback: the listeners only queue and clear handles.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/module.h"
#include "engine/core/object_ref.h"
#include "engine/physics/physics_component.h"
#include "engine/physics/physics_units.h"

class b2World;
class b2Fixture;
struct b2BodyDef;

namespace engine {

class Collider2D;
class ContactQueue;
class Joint2D;
class Object;
class Rigidbody2D;

class PhysicsWorld final : public Module {
 public:
  explicit PhysicsWorld(Vec2 gravity = physics::kDefaultGravity);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void physicsStep(World& world, float dt) override;
  // Every frame, objects moved by code since the last step (also in frames
  // without one: a menu shown while the game is paused) take their bodies
  // along before drawing, so they are drawn where they are rather than where
  // the last step left them.
  void endFrame(World& world) override;
  void sceneUnloading(World& world) override;
  void sceneLoaded(World& world) override;

  Vec2 gravity() const { return gravity_; }
  // Kept for the b2Worlds of later scenes too.
  void setGravity(Vec2 gravity);

  // Queries in world units. Hidden objects take no part; triggers only when asked.
  // Collider pointers stay valid until the collider is destroyed.
  struct PointHit {
    Collider2D* collider = nullptr;
    ObjectRef object;
  };
  // Of several colliders at the point, the one whose object has the lowest z.
  PointHit overlapPoint(Vec2 point, bool includeTriggers = false);
  std::vector<PointHit> overlapPointAll(Vec2 point, bool includeTriggers = false);
  struct RayHit {
    Collider2D* collider = nullptr;
    ObjectRef object;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
  };
  // The nearest hit along direction (any length but zero) within maxDistance.
  RayHit raycast(Vec2 origin, Vec2 direction, float maxDistance, bool includeTriggers = false);

  // Moves the body's origin to position and clears its velocities; with
  // wholeGroup, every body joined to it through joints (not through static
  // bodies) moves by the same offset. Objects follow at once.
  void teleport(Rigidbody2D& body, Vec2 position, bool wholeGroup);

  // Realizes pending components now; the step, the queries and the runtime
  // calls that need a body do this themselves.
  void flush();

 private:
  friend class PhysicsComponent;
  friend struct Box2dAccess;
  // The Box2D world of the current scene.
  b2World& box2d() { return *world_; }
  friend class Rigidbody2D;
  friend class Collider2D;
  friend class Joint2D;
  class Goodbyes;

  struct Entry {
    PhysicsComponent* component = nullptr;
    uint32_t generation = 1;
    b2Body* body = nullptr;  // the body the component owns, if any
    unsigned version = 0;    // the object's transformVersion when body and object last agreed
  };
  struct Move {
    int depth;
    uint32_t entry;
  };

  uintptr_t enroll(PhysicsComponent& c);
  void withdraw(PhysicsComponent& c);
  bool live(uintptr_t handle) const;
  PhysicsComponent* resolve(uintptr_t handle) const;
  Entry* entryOf(uintptr_t handle);
  void markPending(PhysicsComponent& c);
  bool anyPending() const;

  b2Body* createBody(PhysicsComponent& owner, b2BodyDef& def);
  void destroyBody(PhysicsComponent& owner);
  b2Body* bodyOf(const PhysicsComponent& c) const;
  // A Rigidbody2D got its body: colliders below it move onto it and joints
  // that waited for a body try again.
  void bodyAppeared(Rigidbody2D& body);
  void waitForBodies(Joint2D& joint);

  // From the destruction listener: a body took a joint or a fixture with it.
  void lostJoint(uintptr_t handle);
  void lostFixture(uintptr_t handle, b2Fixture* fixture);

  void recreateWorld();
  void followMovedObjects();
  void writePoses(const std::vector<Move>& moves, bool keepPrevious);
  void deliverContacts(World& world);
  void deliver(World& world, uintptr_t self, uintptr_t other, Vec2 point, Vec2 relativeVelocity,
               bool trigger);
  static int depthOf(const Object& o);

  Vec2 gravity_;
  std::unique_ptr<ContactQueue> contacts_;
  std::unique_ptr<Goodbyes> goodbyes_;
  std::unique_ptr<b2World> world_;
  std::vector<Entry> entries_;
  std::vector<uint32_t> freeEntries_;
  std::vector<uintptr_t> pending_[3];  // by PhysicsComponent::Kind
  std::vector<uintptr_t> flushBatch_;  // the list being realized
  std::vector<uintptr_t> waiting_;     // enabled joints short of a body
  bool flushing_ = false;
  std::vector<Move> moves_;  // reused from step to step
};

}  // namespace engine
