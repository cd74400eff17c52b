#pragma once
// Keeps an object at a fixed pose relative to another one (a skin's sprite on
// a fighter's limb), without a body of its own. It copies the target's last
// physics pose too, so both are drawn interpolated alike.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class FollowPose : public Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(TypeBuilder<FollowPose>& b);

  ObjectRef target;

  void start() override;
  void lateUpdate() override;

 private:
  Vec2 offset_;            // in the target's frame, world units
  float turn_ = 0;         // degrees added to the target's rotation
  bool measured_ = false;  // offset taken at the first frame
};

}  // namespace engine
