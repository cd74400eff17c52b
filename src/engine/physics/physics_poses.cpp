// How bodies and objects keep each other's pose: code moves teleport bodies,
// steps move objects, and teleport() moves a jointed group at once.
#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/object.h"
#include "engine/physics/box2d_units.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

using physics::toB2;
using physics::toDegrees;
using physics::toRadians;
using physics::toVec2;

// Counts the ancestors: 0 for a root object, 1 for its child.
int PhysicsWorld::depthOf(const Object& o) {
  int depth = 0;
  for (const Object* p = o.parentObject(); p; p = p->parentObject()) ++depth;
  return depth;
}

void PhysicsWorld::followMovedObjects() {
  for (Entry& e : entries_) {
    if (!e.body) continue;
    Object& o = e.component->object();
    // An unchanged version means nothing has moved the object since its pose was last taken or
    // written, so the body keeps its motion.
    if (o.transformVersion() == e.version) continue;
    e.version = o.transformVersion();
    const Vec2 position = o.position().xy();
    const float rotation = o.rotation();
    e.body->SetTransform(toB2(position), toRadians(rotation));
    // A teleport ends the motion the body had. SetTransform() does not wake a sleeping body, so
    // that is done here.
    if (e.body->GetType() != b2_staticBody) {
      e.body->SetLinearVelocity(b2Vec2_zero);
      e.body->SetAngularVelocity(0);
      e.body->SetAwake(true);
    }
    o.bodyPose = {true, position, rotation};
  }
}

void PhysicsWorld::writePoses(const std::vector<Move>& moves, bool keepPrevious) {
  // Parents first: a child's world pose is only right once its parent's is.
  int deepest = 0;
  // Each depth gets its own pass over the moves, from the roots at 0 down to this one.
  for (const Move& m : moves) deepest = std::max(deepest, m.depth);
  for (int depth = 0; depth <= deepest; ++depth)
    for (const Move& m : moves) {
      if (m.depth != depth) continue;
      Entry& e = entries_[m.entry];
      Object& o = e.component->object();
      const Vec3 before = o.position();
      const float beforeRotation = o.rotation();
      const b2Vec2 p = e.body->GetPosition();
      const float angle = toDegrees(e.body->GetAngle());
      // Writes only what differs, and keeps the object's z, which Box2D does not know.
      if (p.x != before.x || p.y != before.y) o.setPosition({p.x, p.y, before.z});
      if (angle != beforeRotation) o.setRotation(angle);
      // With keepPrevious this records the pose the object had just before the write, otherwise
      // the new one.
      o.bodyPose = keepPrevious ? Object::BodyPose{true, before.xy(), beforeRotation}
                                : Object::BodyPose{true, toVec2(p), angle};
    }
  // Our own writes are not moves made by code.
  for (const Move& m : moves) {
    // Taken once all poses are written; otherwise followMovedObjects() would see a move and zero
    // the velocities.
    Entry& e = entries_[m.entry];
    e.version = e.component->object().transformVersion();
  }
}

void PhysicsWorld::teleport(Rigidbody2D& body, Vec2 position, bool wholeGroup) {
  // Makes pending bodies and joints first, so that the start body and its joint list are there to
  // be read.
  flush();
  b2Body* start = bodyOf(body);
  if (!start) return;
  std::vector<b2Body*> group{start};
  // The group is also the work list: bodies found through joints are appended and searched in
  // turn. It is walked by index because push_back may move the storage, and the search for
  // duplicates ends loops of joints. Static bodies stay put and do not pass the search on.
  if (wholeGroup)
    for (size_t i = 0; i < group.size(); ++i)
      for (b2JointEdge* edge = group[i]->GetJointList(); edge; edge = edge->next)
        if (edge->other->GetType() != b2_staticBody &&
            std::find(group.begin(), group.end(), edge->other) == group.end())
          group.push_back(edge->other);
  // One offset for the whole group keeps the joints' anchors together: moving the start from (1,
  // 2) to (5, 2) takes a body at (1, 3) to (5, 3).
  const b2Vec2 offset = toB2(position) - start->GetPosition();
  std::vector<Move> moves;
  for (b2Body* b : group) {
    b->SetTransform(b->GetPosition() + offset, b->GetAngle());
    b->SetLinearVelocity(b2Vec2_zero);
    b->SetAngularVelocity(0);
    b->SetAwake(true);
    // A body whose handle finds no entry is still moved, but has no object to write to.
    if (Entry* e = entryOf(b->GetUserData().pointer))
      moves.push_back(
          {depthOf(e->component->object()), static_cast<uint32_t>(e - entries_.data())});
  }
  // With false, bodyPose takes the new place, so no trace of the old one is left in it.
  writePoses(moves, false);
}

}  // namespace engine
