#include "engine/physics/bullet_choice.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/physics_units.h"

namespace engine::physics {

namespace {

// The farthest point of the body's shapes from its centre of mass, from the
// boxes Box2D keeps round each shape (the last step's, close enough).
float reach(const b2Body& body) {
  const b2Vec2 centre = body.GetWorldCenter();
  float farthest = 0;
  for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
    const b2AABB& box = f->GetAABB(0);
    const float dx =
        std::max(std::abs(box.lowerBound.x - centre.x), std::abs(box.upperBound.x - centre.x));
    const float dy =
        std::max(std::abs(box.lowerBound.y - centre.y), std::abs(box.upperBound.y - centre.y));
    farthest = std::max(farthest, dx * dx + dy * dy);
  }
  return std::sqrt(farthest);
}

}  // namespace

float pointSpeed(const b2Body& body) {
  return body.GetLinearVelocity().Length() + std::abs(body.GetAngularVelocity()) * reach(body);
}

bool needsContinuous(const b2Body& body, float step) {
  const float own = pointSpeed(body);
  float partner = 0;
  for (const b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next)
    if (edge->other->GetType() == b2_dynamicBody)
      partner = std::max(partner, pointSpeed(*edge->other));
  return (own + partner) * step > kTunnelDepth;
}

}  // namespace engine::physics
