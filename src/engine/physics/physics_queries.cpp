// Point and ray queries of PhysicsWorld. Hidden objects have disabled bodies
// (out of Box2D's broad phase) or no fixtures at all, so they are never met.
#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/object.h"
#include "engine/physics/box2d_units.h"
#include "engine/physics/capsule_shape.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"

namespace engine {

using physics::toB2;
using physics::toVec2;

std::vector<PhysicsWorld::PointHit> PhysicsWorld::overlapPointAll(Vec2 point,
                                                                  bool includeTriggers) {
  flush();
  // Objects moved by code since the last step (a menu shown while paused) are
  // hit where they are now.
  followMovedObjects();
  struct Query final : b2QueryCallback {
    PhysicsWorld& physics;
    b2Vec2 point;
    bool triggers;
    std::vector<PointHit> hits;
    Query(PhysicsWorld& p, b2Vec2 at, bool t) : physics(p), point(at), triggers(t) {}
    bool ReportFixture(b2Fixture* f) override {
      if ((f->IsSensor() && !triggers) || !physics::testPoint(*f, point)) return true;
      PhysicsComponent* c = physics.resolve(f->GetUserData().pointer);
      if (!c || c->kind() != PhysicsComponent::Kind::Shape || !c->isLive()) return true;
      auto* collider = static_cast<Collider2D*>(c);
      // A concave polygon is several fixtures: one hit per collider.
      if (std::none_of(hits.begin(), hits.end(),
                       [&](const PointHit& h) { return h.collider == collider; }))
        hits.push_back({collider, collider->ref()});
      return true;
    }
  } query(*this, toB2(point), includeTriggers);
  b2AABB box;
  box.lowerBound = query.point - b2Vec2(physics::kPointProbe, physics::kPointProbe);
  box.upperBound = query.point + b2Vec2(physics::kPointProbe, physics::kPointProbe);
  world_->QueryAABB(&query, box);
  return std::move(query.hits);
}

PhysicsWorld::PointHit PhysicsWorld::overlapPoint(Vec2 point, bool includeTriggers) {
  std::vector<PointHit> hits = overlapPointAll(point, includeTriggers);
  auto lowest =
      std::min_element(hits.begin(), hits.end(), [](const PointHit& a, const PointHit& b) {
        return a.collider->object().position().z < b.collider->object().position().z;
      });
  return lowest == hits.end() ? PointHit{} : *lowest;
}

PhysicsWorld::RayHit PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float maxDistance,
                                           bool includeTriggers) {
  flush();
  followMovedObjects();
  const float length = direction.length();
  if (length <= 0 || !(maxDistance > 0)) return {};
  // Straight through the broad phase: b2World::RayCast would ask Box2D's
  // own fixture test, which misses a capsule's round sides.
  struct Ray {
    PhysicsWorld& physics;
    const b2BroadPhase& broadPhase;
    bool triggers;
    RayHit hit;
    float fraction = 1;
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
      const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
      b2Fixture& f = *proxy->fixture;
      b2RayCastOutput out;
      if ((f.IsSensor() && !triggers) || !physics::rayCast(f, input, out)) return input.maxFraction;
      PhysicsComponent* c = physics.resolve(f.GetUserData().pointer);
      if (!c || c->kind() != PhysicsComponent::Kind::Shape || !c->isLive())
        return input.maxFraction;
      if (out.fraction <= fraction) {
        fraction = out.fraction;
        auto* collider = static_cast<Collider2D*>(c);
        const b2Vec2 point = (1 - out.fraction) * input.p1 + out.fraction * input.p2;
        hit = {collider, collider->ref(), toVec2(point), toVec2(out.normal), 0};
      }
      return out.fraction;  // clip the ray: only nearer fixtures are reported from now on
    }
  } ray{*this, world_->GetContactManager().m_broadPhase, includeTriggers, {}};
  b2RayCastInput input;
  input.p1 = toB2(origin);
  input.p2 = toB2(origin + direction * (maxDistance / length));
  input.maxFraction = 1;
  ray.broadPhase.RayCast(&ray, input);
  if (ray.hit.collider) ray.hit.distance = ray.fraction * maxDistance;
  return ray.hit;
}

}  // namespace engine
