/*
 * Ties the life of a Box2D joint to the component's enabled state and to its two bodies. Enabling
 * asks for realize(), which drops the old joint, finds both bodies, works out the anchors and lets
 * the subclass's build() create the joint. Without two different bodies it waits in the
 * PhysicsWorld instead.
 */
#include "engine/physics/joint_2d.h"

#include <box2d/box2d.h>

#include "engine/core/world.h"
#include "engine/physics/body_frame.h"
#include "engine/physics/box2d_access.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

Joint2D::~Joint2D() {
  if (physics()) destroyJoint();
}

void Joint2D::awake() {
  link();
}

void Joint2D::onEnable() {
  requestRealize();
}

void Joint2D::onDisable() {
  if (physics()) destroyJoint();
}

void Joint2D::onDestroy() {
  if (physics()) destroyJoint();
}

void Joint2D::setConnectedBody(ObjectRef body) {
  connectedBody = body;
  if (isLive()) requestRealize();
}

b2Joint* Joint2D::joint() const {
  if (physics()) physics()->flush();
  return runtime_->joint;
}

void Joint2D::realize() {
  destroyJoint();
  if (!isLive()) return;
  Object* other = connectedBody.get();
  Rigidbody2D* mine = Rigidbody2D::nearest(object());
  Rigidbody2D* theirs = other ? Rigidbody2D::nearest(*other) : nullptr;
  b2Body* a = mine ? box2dBody(*mine) : nullptr;
  b2Body* b = theirs ? box2dBody(*theirs) : nullptr;
  // Box2D cannot join a body to itself, which happens when both objects sit under one Rigidbody2D.
  if (!a || !b || a == b) {
    physics()->waitForBodies(*this);
    return;
  }
  const BodyFrame fa = BodyFrame::of(mine->object());
  const BodyFrame fb = BodyFrame::of(theirs->object());
  const Vec2 wa = object().transformPoint(anchor);
  // Written back to the field, so it keeps the computed anchor. Here other is not null, since b
  // was found through it.
  if (autoConnectedAnchor) connectedAnchor = other->inverseTransformPoint(wa);
  const Vec2 wb = other->transformPoint(connectedAnchor);
  const Ends ends{a,
                  b,
                  fa.toLocal(wa),
                  fb.toLocal(wb),
                  wa,
                  wb,
                  physics::toRadians(fa.rotation),
                  physics::toRadians(fb.rotation)};
  b2Joint* j = build(physics()->box2d(), ends);
  j->GetUserData().pointer = handle();
  runtime_->joint = j;
}

void Joint2D::destroyJoint() {
  if (b2Joint* j = runtime_->joint) {
    // Cleared first, so a second call does nothing.
    runtime_->joint = nullptr;
    physics()->box2d().DestroyJoint(j);
  }
}

void Joint2D::forget() {
  runtime_->joint = nullptr;
}

// Only drops the pointer: the joint is already gone, and destroying it here would free it twice.
void Joint2D::jointLost() {
  runtime_->joint = nullptr;
  if (isLive() && !object().destroying()) physics()->waitForBodies(*this);
}

}  // namespace engine
