/*
 * Gives the type registry each physics component's name and its describe function, which lists the
 * data fields; both joint types add the fields shared through Joint2D first.
 */
#include "engine/physics/physics_types.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/distance_joint_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

void registerPhysicsTypes() {
  types().add<Rigidbody2D>("Rigidbody2D", &Rigidbody2D::describe);
  types().add<Collider2D>("Collider2D", &Collider2D::describe);
  types().add<DistanceJoint2D>("DistanceJoint2D", &DistanceJoint2D::describe);
  types().add<HingeJoint2D>("HingeJoint2D", &HingeJoint2D::describe);
}

}  // namespace engine
