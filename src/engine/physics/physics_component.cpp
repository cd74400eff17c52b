/*
 * Ties a component to its PhysicsWorld: link enrolls it for a handle, requestRealize queues it for
 * the next flush, and the destructor gives the slot back. Without a link these calls do nothing.
 */
#include "engine/physics/physics_component.h"

#include "engine/core/world.h"
#include "engine/physics/physics_world.h"

namespace engine {

PhysicsComponent::~PhysicsComponent() {
  if (link_->physics) link_->physics->withdraw(*this);
}

void PhysicsComponent::link() {
  if (link_->physics) return;
  PhysicsWorld* physics = world().module<PhysicsWorld>();
  if (!physics) return;
  link_->physics = physics;
  link_->handle = physics->enroll(*this);
}

void PhysicsComponent::requestRealize() {
  if (link_->physics) link_->physics->markPending(*this);
}

b2Body* PhysicsComponent::ownedBody() const {
  return link_->physics ? link_->physics->bodyOf(*this) : nullptr;
}

}  // namespace engine
