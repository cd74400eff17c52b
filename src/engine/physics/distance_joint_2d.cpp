#include "engine/physics/distance_joint_2d.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/box2d_units.h"
#include "engine/physics/physics_units.h"

namespace engine {

void DistanceJoint2D::describe(TypeBuilder<DistanceJoint2D>& b) {
  describeCommon(b);
  b.field("distance", &DistanceJoint2D::distance)
      .field("maxDistanceOnly", &DistanceJoint2D::maxDistanceOnly);
}

b2Joint* DistanceJoint2D::build(b2World& world, const Ends& ends) {
  if (distance <= 0) distance = (ends.otherWorld - ends.ownWorld).length();
  const float length = std::max(distance, b2_linearSlop);
  // Not b2DistanceJointDef::Initialize: it pins both limits to the current
  // length, which makes a rigid rod. No stiffness: slack below the maximum.
  b2DistanceJointDef def;
  def.bodyA = ends.own;
  def.bodyB = ends.other;
  def.localAnchorA = physics::toB2(ends.ownAnchor);
  def.localAnchorB = physics::toB2(ends.otherAnchor);
  def.collideConnected = enableCollision;
  def.length = length;
  def.maxLength = length;
  def.minLength = maxDistanceOnly ? 0 : length;
  def.stiffness = 0;
  def.damping = 0;
  return world.CreateJoint(&def);
}

}  // namespace engine
