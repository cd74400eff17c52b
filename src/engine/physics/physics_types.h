#pragma once
// Registers Rigidbody2D, Collider2D, DistanceJoint2D and HingeJoint2D with
// their data fields. Idempotent.
namespace engine {

void registerPhysicsTypes();

}  // namespace engine
