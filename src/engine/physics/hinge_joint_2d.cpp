/*
 * Makes a Box2D revolute joint from the hinge's fields and reads its angle back, with degrees
 * outside and radians inside.
 */
#include "engine/physics/hinge_joint_2d.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/box2d_units.h"
#include "engine/physics/physics_units.h"

namespace engine {

void HingeJoint2D::describe(TypeBuilder<HingeJoint2D>& b) {
  describeCommon(b);
  b.field("useLimits", &HingeJoint2D::useLimits)
      .field("lowerAngle", &HingeJoint2D::lowerAngle)
      .field("upperAngle", &HingeJoint2D::upperAngle);
}

float HingeJoint2D::jointAngle() const {
  auto* j = static_cast<b2RevoluteJoint*>(joint());
  return j ? physics::toDegrees(j->GetJointAngle()) : 0;
}

b2Joint* HingeJoint2D::build(b2World& world, const Ends& ends) {
  // Box2D measures bodyB against bodyA: the connected body is A.
  b2RevoluteJointDef def;
  def.bodyA = ends.other;
  def.bodyB = ends.own;
  def.localAnchorA = physics::toB2(ends.otherAnchor);
  def.localAnchorB = physics::toB2(ends.ownAnchor);
  // Makes the present pose angle 0: with this body at 30 degrees and the other at 10, the
  // reference is 20 and the joint reads 30 - 10 - 20 = 0.
  def.referenceAngle = ends.ownAngle - ends.otherAngle;
  def.collideConnected = enableCollision;
  def.enableLimit = useLimits;
  // Box2D needs lower <= upper, so limits given in reverse are swapped.
  def.lowerAngle = physics::toRadians(std::min(lowerAngle, upperAngle));
  def.upperAngle = physics::toRadians(std::max(lowerAngle, upperAngle));
  return world.CreateJoint(&def);
}

}  // namespace engine
