/*
 * Keeps a table of physics components addressed by generation-checked handles and drives one Box2D
 * world through it. markPending queues a component by kind, and flush later lets it build its
 * Box2D objects. A step flushes, lets moved objects take their bodies along, steps Box2D, writes
 * the poses back and then delivers the contacts gathered meanwhile. Box2D's user data holds
 * handles instead of pointers, so what comes back from it passes through resolve, which gives null
 * for a withdrawn component. A scene change replaces the b2World, while the table stays and its
 * components are queued again.
 */
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/world.h"
#include "engine/physics/box2d_units.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/contact_queue.h"
#include "engine/physics/joint_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

using physics::toB2;

namespace {

// A handle is the slot index + 1 in the low half of a uintptr_t and the
// slot's generation in the high half, so 0 is never a handle.
constexpr unsigned kIndexBits = sizeof(uintptr_t) * 4;
constexpr uintptr_t kHalfMask = (uintptr_t{1} << kIndexBits) - 1;

// Undoes the + 1 made in enroll: a low half of 5 means slot 4. Handle 0 would wrap round to a huge
// index, so live turns it away first.
uint32_t indexOf(uintptr_t handle) {
  return static_cast<uint32_t>((handle & kHalfMask) - 1);
}
uint32_t generationOf(uintptr_t handle) {
  return static_cast<uint32_t>(handle >> kIndexBits);
}

}  // namespace

// Box2D calls this for joints and fixtures that go down with a body, not for those destroyed
// directly or with the whole b2World.
class PhysicsWorld::Goodbyes final : public b2DestructionListener {
 public:
  explicit Goodbyes(PhysicsWorld& physics) : physics_(physics) {}
  void SayGoodbye(b2Joint* joint) override { physics_.lostJoint(joint->GetUserData().pointer); }
  void SayGoodbye(b2Fixture* fixture) override {
    physics_.lostFixture(fixture->GetUserData().pointer, fixture);
  }

 private:
  PhysicsWorld& physics_;
};

// Both listeners must exist before recreateWorld, which registers them with the new b2World.
// Goodbyes only stores the reference here, as the world is still under construction.
PhysicsWorld::PhysicsWorld(Vec2 gravity)
    : gravity_(gravity),
      contacts_(std::make_unique<ContactQueue>()),
      goodbyes_(std::make_unique<Goodbyes>(*this)) {
  recreateWorld();
}

PhysicsWorld::~PhysicsWorld() {
  // Components may outlive the module: they keep their fields and lose their link.
  for (Entry& e : entries_)
    if (e.component) {
      e.component->forget();
      e.component->link_.value = {};
    }
  // The b2World goes while the listeners it points to still exist.
  world_.reset();
}

void PhysicsWorld::setGravity(Vec2 gravity) {
  gravity_ = gravity;
  world_->SetGravity(toB2(gravity));
}

void PhysicsWorld::recreateWorld() {
  for (Entry& e : entries_)
    if (e.component) {
      // Destroying a b2World calls no destruction listener, so each component is told here to drop
      // its pointers into the old one.
      e.component->forget();
      // The lists are emptied below; a flag left set would make markPending return early and the
      // component would never be realized again.
      e.component->link_->pending = false;
      e.body = nullptr;
    }
  for (auto& list : pending_) list.clear();
  waiting_.clear();
  contacts_->clear();
  world_.reset();
  world_ = std::make_unique<b2World>(toB2(gravity_));
  world_->SetContactListener(contacts_.get());
  world_->SetDestructionListener(goodbyes_.get());
  // Components that survive the scene change (kept-alive objects) start over.
  for (Entry& e : entries_)
    if (e.component) markPending(*e.component);
}

void PhysicsWorld::sceneUnloading(World&) {
  recreateWorld();
}

void PhysicsWorld::sceneLoaded(World&) {
  flush();
}

uintptr_t PhysicsWorld::enroll(PhysicsComponent& c) {
  uint32_t index;
  if (!freeEntries_.empty()) {
    index = freeEntries_.back();
    freeEntries_.pop_back();
  } else {
    index = static_cast<uint32_t>(entries_.size());
    entries_.emplace_back();
    // Room for every entry to be freed or marked pending at once: a frame that
    // only destroys, enables or disables allocates nothing.
    freeEntries_.reserve(entries_.capacity());
    for (auto& list : pending_) list.reserve(entries_.capacity());
    flushBatch_.reserve(entries_.capacity());
  }
  Entry& e = entries_[index];
  e.component = &c;
  e.body = nullptr;
  e.version = 0;
  // With 32 index bits, slot 4 at generation 2 gives (2 << 32) | 5. A reused slot keeps the
  // generation that withdraw moved on, so handles of its former owner do not match.
  return (static_cast<uintptr_t>(e.generation) << kIndexBits) | (index + 1);
}

void PhysicsWorld::withdraw(PhysicsComponent& c) {
  Entry* e = entryOf(c.handle());
  if (!e) return;
  // Unlisted first, so the destruction listener cannot reach a half-destroyed component.
  b2Body* body = e->body;
  e->body = nullptr;
  e->component = nullptr;
  // Makes the handles still held by lists, contacts or user data stale. The mask keeps the number
  // within the handle's high half: with 16-bit halves 0xFFFF wraps to 0, which is then skipped in
  // favour of 1.
  e->generation = static_cast<uint32_t>((e->generation + 1) & kHalfMask);
  if (e->generation == 0) e->generation = 1;
  freeEntries_.push_back(indexOf(c.handle()));
  if (body) world_->DestroyBody(body);
}

bool PhysicsWorld::live(uintptr_t handle) const {
  if (handle == 0) return false;
  const uint32_t index = indexOf(handle);
  return index < entries_.size() && entries_[index].component &&
         entries_[index].generation == generationOf(handle);
}

PhysicsWorld::Entry* PhysicsWorld::entryOf(uintptr_t handle) {
  return live(handle) ? &entries_[indexOf(handle)] : nullptr;
}

PhysicsComponent* PhysicsWorld::resolve(uintptr_t handle) const {
  return live(handle) ? entries_[indexOf(handle)].component : nullptr;
}

void PhysicsWorld::markPending(PhysicsComponent& c) {
  if (c.link_->pending) return;
  c.link_->pending = true;
  pending_[static_cast<int>(c.kind())].push_back(c.handle());
}

bool PhysicsWorld::anyPending() const {
  return std::any_of(std::begin(pending_), std::end(pending_),
                     [](const auto& list) { return !list.empty(); });
}

void PhysicsWorld::flush() {
  // realize can lead back here, for instance through Rigidbody2D::body(); the nested call returns
  // at once and the outer loop finishes the work.
  if (flushing_ || !anyPending()) return;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{flushing_};
  flushing_ = true;
  // Realizing one component may queue others: a new body marks its colliders and the waiting
  // joints, perhaps in a list already emptied in this pass. So the lists are swept until nothing
  // is left.
  while (anyPending())
    for (auto& list : pending_)
      while (!list.empty()) {
        // Swapped with a kept batch, so both keep their room from flush to flush.
        flushBatch_.clear();
        flushBatch_.swap(list);
        for (uintptr_t h : flushBatch_)
          if (PhysicsComponent* c = resolve(h); c && c->link_->pending) {
            // Cleared before realize, so that the component can be queued again from inside it.
            c->link_->pending = false;
            c->realize();
          }
      }
}

b2Body* PhysicsWorld::createBody(PhysicsComponent& owner, b2BodyDef& def) {
  Entry& e = entries_[indexOf(owner.handle())];  // the owner is linked
  def.userData.pointer = owner.handle();
  e.body = world_->CreateBody(&def);
  // Records the transform version at which body and object agree, since Rigidbody2D::realize has
  // just filled def from the object's pose.
  e.version = owner.object().transformVersion();
  return e.body;
}

void PhysicsWorld::destroyBody(PhysicsComponent& owner) {
  Entry* e = entryOf(owner.handle());
  if (!e || !e->body) return;
  b2Body* body = e->body;
  // Cleared first because DestroyBody runs the destruction listener, and a lookup made from there
  // must not find the dying body.
  e->body = nullptr;
  world_->DestroyBody(body);
}

b2Body* PhysicsWorld::bodyOf(const PhysicsComponent& c) const {
  return live(c.handle()) ? entries_[indexOf(c.handle())].body : nullptr;
}

namespace {
// Stops at a child with its own Rigidbody2D, whose subtree belongs to that body. The starting
// object is not tested, as it carries the body in question.
void collidersBelow(Object& o, std::vector<Collider2D*>& out) {
  for (Collider2D* c : o.getAll<Collider2D>()) out.push_back(c);
  for (const ObjectRef& r : o.children())
    if (Object* child = r.get(); child && !child->get<Rigidbody2D>()) collidersBelow(*child, out);
}
}  // namespace

void PhysicsWorld::bodyAppeared(Rigidbody2D& body) {
  std::vector<Collider2D*> colliders;
  collidersBelow(body.object(), colliders);
  // Colliders realized before this body existed are queued too, so that they can move onto it.
  for (Collider2D* c : colliders)
    if (c->physics() == this) markPending(*c);
  std::vector<uintptr_t> waiting;
  // Emptied before the joints are queued: one that still lacks a body when realized can enter the
  // list anew through waitForBodies.
  waiting.swap(waiting_);
  for (uintptr_t h : waiting)
    if (PhysicsComponent* c = resolve(h)) markPending(*c);
}

void PhysicsWorld::waitForBodies(Joint2D& joint) {
  if (std::find(waiting_.begin(), waiting_.end(), joint.handle()) == waiting_.end())
    waiting_.push_back(joint.handle());
}

void PhysicsWorld::lostJoint(uintptr_t handle) {
  // A component already withdrawn resolves to null, and the kind is checked because the cast below
  // does not check it.
  if (PhysicsComponent* c = resolve(handle); c && c->kind() == PhysicsComponent::Kind::Joint)
    static_cast<Joint2D*>(c)->jointLost();
}

void PhysicsWorld::lostFixture(uintptr_t handle, b2Fixture* fixture) {
  if (PhysicsComponent* c = resolve(handle); c && c->kind() == PhysicsComponent::Kind::Shape)
    static_cast<Collider2D*>(c)->fixtureLost(fixture);
}

void PhysicsWorld::endFrame(World&) {
  followMovedObjects();
}

void PhysicsWorld::physicsStep(World& world, float dt) {
  flush();
  followMovedObjects();
  world_->Step(dt, physics::kVelocityIterations, physics::kPositionIterations);
  moves_.clear();
  for (uint32_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    // Static bodies are not moved by the step and disabled ones are not simulated, so neither has
    // a new pose to write. A slot with a body also has a component, since withdraw clears both.
    if (!e.body || e.body->GetType() == b2_staticBody || !e.body->IsEnabled()) continue;
    moves_.push_back({depthOf(e.component->object()), i});
  }
  writePoses(moves_, true);
  // Comes after Step, during which the b2World is locked, and after the poses, so hooks see
  // objects where the step left them.
  deliverContacts(world);
}

void PhysicsWorld::deliverContacts(World& world) {
  // By index and by copy: a hook may load a scene, which clears the queue.
  std::vector<ContactEvent>& events = contacts_->take();
  for (size_t i = 0; i < events.size(); ++i) {
    const ContactEvent ev = events[i];
    deliver(world, ev.colliderA, ev.colliderB, ev.point, ev.relativeVelocity, ev.trigger);
    // The same contact from the other side: a relative velocity of (3, 0) for A becomes (-3, 0)
    // for B. The hooks of the first call may have destroyed either collider, so deliver resolves
    // both handles again.
    deliver(world, ev.colliderB, ev.colliderA, ev.point, -ev.relativeVelocity, ev.trigger);
  }
}

void PhysicsWorld::deliver(World& world, uintptr_t self, uintptr_t other, Vec2 point,
                           Vec2 relativeVelocity, bool trigger) {
  PhysicsComponent* a = resolve(self);
  PhysicsComponent* b = resolve(other);
  if (!a || !b || a->kind() != PhysicsComponent::Kind::Shape ||
      b->kind() != PhysicsComponent::Kind::Shape || !a->isLive() || !b->isLive())
    return;
  auto& mine = static_cast<Collider2D&>(*a);
  auto& theirs = static_cast<Collider2D&>(*b);
  const Collision collision{theirs.object().ref(), theirs.object().tag(), &theirs, point,
                            relativeVelocity};
  // The collider's object hears of it, and so does its body's object when
  // the collider sits on a child.
  ObjectRef bodyObject;
  // The reference is taken before the first dispatch, whose hooks may destroy the body's object or
  // the collider itself; afterwards only the reference is consulted.
  if (Rigidbody2D* rb = mine.attachedRigidbody(); rb && &rb->object() != &mine.object())
    bodyObject = rb->ref();
  world.dispatchCollision(mine.object(), collision, trigger);
  if (Object* o = bodyObject.get()) world.dispatchCollision(*o, collision, trigger);
}

}  // namespace engine
