/*
 * Turns Box2D's contacts between fixtures into one event per pair of colliders. BeginContact() and
 * EndContact() keep a count for each touching pair in a sorted list, and only a count leaving 0
 * queues an event. take() then hands the queue over by swapping two buffers, so both keep their
 * room.
 */
#include "engine/physics/contact_queue.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "engine/physics/box2d_units.h"
#include "engine/physics/physics_units.h"

namespace engine {

namespace {

b2Vec2 contactPoint(b2Contact& contact) {
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  // With no points GetWorldManifold() fills in nothing, so the count decides what may be read.
  const int count = contact.GetManifold()->pointCount;
  if (count == 1) return manifold.points[0];
  if (count == 2) return 0.5f * (manifold.points[0] + manifold.points[1]);
  // Sensors have no manifold: the middle of where the two boxes overlap.
  const b2AABB& a = contact.GetFixtureA()->GetAABB(contact.GetChildIndexA());
  const b2AABB& b = contact.GetFixtureB()->GetAABB(contact.GetChildIndexB());
  b2AABB overlap;
  overlap.lowerBound = b2Max(a.lowerBound, b.lowerBound);
  overlap.upperBound = b2Min(a.upperBound, b.upperBound);
  return overlap.GetCenter();
}

}  // namespace

// Room for a crowded fight up front: a list that grows in a frame allocates.
ContactQueue::ContactQueue() {
  constexpr size_t kPairs = 1024, kEvents = 256;
  touching_.reserve(kPairs);
  queued_.reserve(kEvents);
  handed_.reserve(kEvents);
}

void ContactQueue::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  const uintptr_t a = fa->GetUserData().pointer;
  const uintptr_t b = fb->GetUserData().pointer;
  // Skips fixtures without a handle and two fixtures of the same collider.
  if (a == 0 || b == 0 || a == b) return;
  // Counts this contact even when it queues nothing: a second fixture contact takes the pair from
  // 1 to 2, and it then needs two ends to be forgotten.
  if (countOf(pairOf(a, b))++ > 0) return;
  const b2Vec2 point = contactPoint(*contact);
  const b2Vec2 va = fa->GetBody()->GetLinearVelocityFromWorldPoint(point);
  const b2Vec2 vb = fb->GetBody()->GetLinearVelocityFromWorldPoint(point);
  queued_.push_back(
      {a, b, physics::toVec2(point), physics::toVec2(va - vb), fa->IsSensor() || fb->IsSensor()});
}

void ContactQueue::EndContact(b2Contact* contact) {
  const uintptr_t a = contact->GetFixtureA()->GetUserData().pointer;
  const uintptr_t b = contact->GetFixtureB()->GetUserData().pointer;
  if (a == 0 || b == 0 || a == b) return;
  const Pair pair = pairOf(a, b);
  auto it = place(pair);
  // The pair may be absent, as after clear(), and is then ignored.
  if (it != touching_.end() && it->pair == pair && --it->contacts <= 0) touching_.erase(it);
}

std::vector<ContactQueue::Touching>::iterator ContactQueue::place(Pair pair) {
  return std::lower_bound(touching_.begin(), touching_.end(), pair,
                          [](const Touching& t, const Pair& p) { return t.pair < p; });
}

// The reference holds only until touching_ next grows or shrinks.
int& ContactQueue::countOf(Pair pair) {
  auto it = place(pair);
  if (it == touching_.end() || it->pair != pair) it = touching_.insert(it, {pair, 0});
  return it->contacts;
}

// The list stays valid until the next take() or clear(). Events queued while the caller walks it
// go into the other buffer and wait for the next call.
std::vector<ContactEvent>& ContactQueue::take() {
  handed_.clear();
  handed_.swap(queued_);
  return handed_;
}

void ContactQueue::clear() {
  queued_.clear();
  handed_.clear();
  touching_.clear();
}

}  // namespace engine
