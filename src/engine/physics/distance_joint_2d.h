#pragma once
// A tether: the anchors never get farther apart than distance (m), and with
// maxDistanceOnly (the default) they may come as close as they like — a rope,
// not a rod. distance 0 takes the anchors' distance when the joint is made.
// See Joint2D for the shared fields and for what enabling means.
#include "engine/physics/joint_2d.h"

namespace engine {

class DistanceJoint2D final : public Joint2D {
 public:
  float distance = 0;
  bool maxDistanceOnly = true;

  DistanceJoint2D() = default;
  DistanceJoint2D(const DistanceJoint2D&) = default;
  static void describe(TypeBuilder<DistanceJoint2D>& b);

 private:
  b2Joint* build(b2World& world, const Ends& ends) override;
};

}  // namespace engine
