#pragma once
// The base of the physics components. Each one holds a handle (slot index and
// generation) into its PhysicsWorld's table; Box2D keeps that handle in its
// user data, so a stale fixture or joint never leads to freed memory.
//
// Box2D objects are made lazily: a component asks to be realized and the
// PhysicsWorld realizes what is pending before each step, query or runtime
// call that needs it — bodies first, then shapes, then joints — so the order
// in which components wake up does not matter.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/reset_on_copy.h"

struct b2Body;

namespace engine {

class PhysicsWorld;

class PhysicsComponent : public Component {
 public:
  // What a component makes; pending components are realized in this order.
  enum class Kind { Body, Shape, Joint };
  virtual Kind kind() const = 0;

  // Null when the world has no PhysicsWorld module: the component stays inert.
  PhysicsWorld* physics() const { return link_->physics; }
  uintptr_t handle() const { return link_->handle; }

 protected:
  PhysicsComponent() = default;
  PhysicsComponent(const PhysicsComponent&) = default;
  ~PhysicsComponent() override;

  // Takes a handle in the world's PhysicsWorld (once; awake calls it).
  void link();
  // Realizes at the next flush.
  void requestRealize();
  // The body this component owns (a Rigidbody2D's, or a lone collider's
  // static one); null when there is none. Does not flush.
  b2Body* ownedBody() const;

 private:
  friend class PhysicsWorld;
  // Builds the Box2D objects from the fields; the b2World is unlocked.
  virtual void realize() = 0;
  // The b2World is going away with everything in it: drop the pointers.
  virtual void forget() = 0;

  struct Link {
    PhysicsWorld* physics = nullptr;
    uintptr_t handle = 0;
    bool pending = false;
  };
  ResetOnCopy<Link> link_;
};

}  // namespace engine
