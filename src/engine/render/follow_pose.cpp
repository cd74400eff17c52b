/*
 * Measures the pose relative to the target once in start, then reapplies it in lateUpdate while
 * the target exists.
 */
#include "engine/render/follow_pose.h"

#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine {

void FollowPose::start() {
  Object& t = *target;
  // Turned back by the target's rotation, so the offset is held in its frame and swings with it
  // later.
  offset_ = rotate(object().position().xy() - t.position().xy(), -t.rotation());
  turn_ = object().rotation() - t.rotation();
  measured_ = true;
}

void FollowPose::lateUpdate() {
  if (!measured_) return;
  Object* t = target.get();
  if (!t) return;  // the limb is gone: stay where it was last
  Object& self = object();
  const float z = self.position().z;
  const Vec2 at = t->position().xy() + rotate(offset_, t->rotation());
  self.setPosition({at.x, at.y, z});
  self.setRotation(t->rotation() + turn_);
  if (t->bodyPose.valid) {
    const float before = t->bodyPose.previousRotation;
    // The earlier pose gets the same offset and turn, so drawing blends between two matching
    // poses.
    self.bodyPose = {true, t->bodyPose.previousPosition + rotate(offset_, before), before + turn_};
  }
}

void FollowPose::describe(TypeBuilder<FollowPose>& b) {
  b.field("target", &FollowPose::target);
}

}  // namespace engine
