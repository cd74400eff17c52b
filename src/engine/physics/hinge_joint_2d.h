#pragma once
// A hinge (revolute joint) at the anchors. The angle is this body's rotation
// relative to the connected body, counted from how they stood when the joint
// was made; with useLimits it stays within lowerAngle..upperAngle (degrees).
// See Joint2D for the shared fields and for what enabling means.
#include "engine/physics/joint_2d.h"

namespace engine {

class HingeJoint2D final : public Joint2D {
 public:
  bool useLimits = false;
  float lowerAngle = 0;
  float upperAngle = 0;

  HingeJoint2D() = default;
  HingeJoint2D(const HingeJoint2D&) = default;
  static void describe(TypeBuilder<HingeJoint2D>& b);

  // Degrees; 0 while there is no joint.
  float jointAngle() const;

 private:
  b2Joint* build(b2World& world, const Ends& ends) override;
};

}  // namespace engine
