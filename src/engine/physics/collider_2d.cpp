/*
 * Keeps a collider's Box2D fixtures in step with its fields and its place in the object tree.
 * Enabling and refresh() only ask for a rebuild; realize() later drops the old fixtures, picks the
 * body, builds the shapes in that body's frame and creates one fixture per shape. release() undoes
 * this on disabling, on destruction and before each rebuild. The fixture list and the handle of
 * the Rigidbody2D they sit on live in runtime_.
 */
#include "engine/physics/collider_2d.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/world.h"
#include "engine/physics/box2d_units.h"
#include "engine/physics/collider_shapes.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

void Collider2D::describe(TypeBuilder<Collider2D>& b) {
  b.field("shape", &Collider2D::shape)
      .field("size", &Collider2D::size)
      .field("offset", &Collider2D::offset)
      .field("radius", &Collider2D::radius)
      .field("direction", &Collider2D::direction)
      .field("points", &Collider2D::points)
      .field("isTrigger", &Collider2D::isTrigger)
      .field("friction", &Collider2D::friction)
      .field("bounciness", &Collider2D::bounciness)
      .field("density", &Collider2D::density)
      .field("group", &Collider2D::group)
      .field("categoryBits", &Collider2D::categoryBits)
      .field("maskBits", &Collider2D::maskBits);
}

Collider2D::~Collider2D() {
  if (physics()) release();
}

void Collider2D::awake() {
  link();
}

void Collider2D::onEnable() {
  requestRealize();
}

void Collider2D::onDisable() {
  if (physics()) release();
}

void Collider2D::onDestroy() {
  if (physics()) release();
}

void Collider2D::refresh() {
  if (isLive()) requestRealize();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  if (!physics()) return nullptr;
  PhysicsComponent* c = physics()->resolve(runtime_->attachedTo);
  return c && c->kind() == Kind::Body ? static_cast<Rigidbody2D*>(c) : nullptr;
}

// Flushes first, so a rebuild still pending is done before the list is read.
const std::vector<b2Fixture*>& Collider2D::fixtures() const {
  if (physics()) physics()->flush();
  return runtime_->fixtures;
}

void Collider2D::realize() {
  release();
  if (!isLive()) return;
  Rigidbody2D* rb = Rigidbody2D::nearest(object());
  b2Body* body = rb ? rb->body() : nullptr;
  if (rb && !body) return;  // its body, once made, calls us again
  const BodyFrame frame = BodyFrame::of(rb ? rb->object() : object());
  ShapeSet shapes;
  std::string error;
  // Built before a body is made, so fields that give no shape leave no empty static body behind.
  if (!buildShapes(*this, frame, shapes, error)) {
    world().log().error("Collider2D on \"" + object().name() + "\": " + error);
    return;
  }
  if (!rb) {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = physics::toB2(frame.origin);
    def.angle = physics::toRadians(frame.rotation);
    body = physics()->createBody(*this, def);
  }
  b2FixtureDef def;
  def.friction = friction;
  def.restitution = bounciness;
  def.density = density;
  def.isSensor = isTrigger;
  // The filter fields have 16 bits, so group keeps its sign only within -32768 to 32767.
  def.filter.groupIndex = static_cast<int16>(group);
  def.filter.categoryBits = static_cast<uint16>(categoryBits);
  def.filter.maskBits = static_cast<uint16>(maskBits);
  def.userData.pointer = handle();
  for (const b2CircleShape& s : shapes.circles) {
    def.shape = &s;
    runtime_->fixtures.push_back(body->CreateFixture(&def));
  }
  for (const b2PolygonShape& s : shapes.polygons) {
    def.shape = &s;
    runtime_->fixtures.push_back(body->CreateFixture(&def));
  }
  if (rb) {
    runtime_->attachedTo = rb->handle();
    // Box2D reworks the body's mass when a fixture with density is added, so this comes after the
    // last one.
    rb->applyMass();
  }
}

void Collider2D::release() {
  std::vector<b2Fixture*> fixtures;
  // Emptied before anything is destroyed: a fixtureLost() for one of these then finds nothing and
  // asks for no rebuild.
  fixtures.swap(runtime_->fixtures);
  // Looked up before attachedTo is cleared, as the lookup goes through that handle.
  Rigidbody2D* rb = attachedRigidbody();
  runtime_->attachedTo = 0;
  if (ownedBody()) {
    physics()->destroyBody(*this);  // the fixtures go with it
    return;
  }
  if (fixtures.empty()) return;
  for (b2Fixture* f : fixtures) f->GetBody()->DestroyFixture(f);
  if (rb) rb->applyMass();
}

void Collider2D::forget() {
  runtime_->fixtures.clear();
  runtime_->attachedTo = 0;
}

void Collider2D::fixtureLost(b2Fixture* fixture) {
  auto& fixtures = runtime_->fixtures;
  auto it = std::find(fixtures.begin(), fixtures.end(), fixture);
  if (it == fixtures.end()) return;
  fixtures.erase(it);
  // With several fixtures, only the loss of the last one leads to a rebuild.
  if (!fixtures.empty()) return;
  // Our body went away under us: find another, or make one of our own.
  runtime_->attachedTo = 0;
  if (isLive() && !object().destroying()) requestRealize();
}

}  // namespace engine
