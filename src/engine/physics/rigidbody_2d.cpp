/*
 * Keeps a body's settings in plain fields and mirrors them into a Box2D body once there is one.
 * awake links the component and queues it, and the world's flush then calls realize, which builds
 * the body from the fields and the object's pose. Setters of those fields store the value first
 * and then pass it to the body, so without a PhysicsWorld the value is still kept. Velocities,
 * forces and impulses have no field and are dropped when there is no body.
 */
#include "engine/physics/rigidbody_2d.h"

#include <box2d/box2d.h>

#include "engine/core/world.h"
#include "engine/physics/box2d_units.h"
#include "engine/physics/capsule_shape.h"
#include "engine/physics/physics_world.h"

namespace engine {

using physics::toB2;
using physics::toDegrees;
using physics::toRadians;
using physics::toVec2;

namespace {

// Matches the exact lower-case words; for other text type is left untouched, so callers must look
// at the result before reading it.
bool parseBodyType(const std::string& text, b2BodyType& type) {
  if (text == "dynamic")
    type = b2_dynamicBody;
  else if (text == "kinematic")
    type = b2_kinematicBody;
  else if (text == "static")
    type = b2_staticBody;
  else
    return false;
  return true;
}

}  // namespace

void Rigidbody2D::describe(TypeBuilder<Rigidbody2D>& b) {
  b.field("bodyType", &Rigidbody2D::bodyType_)
      .field("mass", &Rigidbody2D::mass_)
      .field("drag", &Rigidbody2D::drag_)
      .field("angularDrag", &Rigidbody2D::angularDrag_)
      .field("gravityScale", &Rigidbody2D::gravityScale_)
      .field("bullet", &Rigidbody2D::bullet_)
      .field("fixedRotation", &Rigidbody2D::fixedRotation_);
}

Rigidbody2D::~Rigidbody2D() {
  // Covers a component destroyed without onDestroy; after that hook there is no body left and
  // destroyBody returns at once.
  if (physics()) physics()->destroyBody(*this);
}

void Rigidbody2D::awake() {
  link();
  requestRealize();
}

void Rigidbody2D::onEnable() {
  // Asks for the owned body without flushing: one not yet realized takes its enabled state from
  // isLive() in realize.
  if (b2Body* b = ownedBody()) b->SetEnabled(true);
}

void Rigidbody2D::onDisable() {
  if (b2Body* b = ownedBody()) b->SetEnabled(false);
}

void Rigidbody2D::onDestroy() {
  if (physics()) physics()->destroyBody(*this);
}

void Rigidbody2D::realize() {
  if (ownedBody()) return;
  b2BodyDef def;
  if (!parseBodyType(bodyType_, def.type)) {
    world().log().error("Rigidbody2D on \"" + object().name() + "\": bodyType \"" + bodyType_ +
                        "\" is not dynamic, kinematic or static; using dynamic");
    def.type = b2_dynamicBody;
  }
  def.position = toB2(object().position().xy());
  def.angle = toRadians(object().rotation());
  def.linearDamping = drag_;
  def.angularDamping = angularDrag_;
  def.gravityScale = gravityScale_;
  def.bullet = bullet_;
  def.fixedRotation = fixedRotation_;
  def.enabled = isLive();
  physics()->createBody(*this, def);
  // The new body has no fixtures yet, so this gives it a bare body's mass; its colliders are only
  // queued by bodyAppeared below.
  applyMass();
  physics()->bodyAppeared(*this);
}

void Rigidbody2D::applyMass() {
  b2Body* b = ownedBody();
  if (!b || b->GetType() != b2_dynamicBody) return;
  // Summed here rather than by Box2D, which weighs a capsule by its core.
  physics::MassSum sum;  // about the body's origin
  for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) sum.add(physics::massOf(*f));
  b2MassData data = sum.total();
  // Without a mass of our own the sum over the shapes' densities is used as it is.
  if (mass_ <= 0) {
    b->SetMassData(&data);
    return;
  }
  // Keep the shapes' centre and their spread of mass, scaled to our mass.
  const float c2 = b2Dot(data.center, data.center);
  // data.I is about the body's origin, so the centre's share is taken off before scaling and added
  // back for the new mass. With mass 2, I 3, c2 1 and mass_ 4: (3 - 2) * (4 / 2) = 2, and then 2 +
  // 4 * 1 = 6.
  float inertia = data.mass > 0 ? (data.I - data.mass * c2) * (mass_ / data.mass) : 0;
  // No shapes, or shapes without mass, leave nothing to scale. A disc's inertia stands in: 1 kg
  // gives 0.5 * 1 * 0.25 * 0.25 = 0.03125.
  if (inertia <= 0) inertia = 0.5f * mass_ * physics::kBareBodyRadius * physics::kBareBodyRadius;
  data.I = inertia + mass_ * c2;
  data.mass = mass_;
  b->SetMassData(&data);
}

b2Body* Rigidbody2D::body() const {
  if (!physics()) return nullptr;
  // Lets a caller use the body right after awake. During a running flush this does nothing, so a
  // body not yet realized comes back null.
  physics()->flush();
  return ownedBody();
}

Rigidbody2D* Rigidbody2D::nearest(const Object& o) {
  for (const Object* p = &o; p; p = p->parentObject())
    if (auto* rb = p->get<Rigidbody2D>()) return rb;
  return nullptr;
}

Vec2 Rigidbody2D::velocity() const {
  b2Body* b = body();
  return b ? toVec2(b->GetLinearVelocity()) : Vec2{};
}

void Rigidbody2D::setVelocity(Vec2 velocity) {
  if (b2Body* b = body()) b->SetLinearVelocity(toB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
  b2Body* b = body();
  return b ? toDegrees(b->GetAngularVelocity()) : 0;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  if (b2Body* b = body()) b->SetAngularVelocity(toRadians(degreesPerSecond));
}

void Rigidbody2D::addForce(Vec2 force) {
  // The true wakes a sleeping body, which would otherwise ignore the force.
  if (b2Body* b = body()) b->ApplyForceToCenter(toB2(force), true);
}

void Rigidbody2D::addImpulse(Vec2 impulse) {
  if (b2Body* b = body()) b->ApplyLinearImpulseToCenter(toB2(impulse), true);
}

void Rigidbody2D::setMass(float kg) {
  mass_ = kg;
  if (body()) applyMass();
}

void Rigidbody2D::setDrag(float drag) {
  drag_ = drag;
  if (b2Body* b = body()) b->SetLinearDamping(drag);
}

void Rigidbody2D::setAngularDrag(float drag) {
  angularDrag_ = drag;
  if (b2Body* b = body()) b->SetAngularDamping(drag);
}

void Rigidbody2D::setGravityScale(float scale) {
  gravityScale_ = scale;
  if (b2Body* b = body()) b->SetGravityScale(scale);
}

void Rigidbody2D::setBodyType(const std::string& type) {
  b2BodyType parsed;
  // Parsed before anything is stored, so a bad text leaves both field and body as they were.
  if (!parseBodyType(type, parsed))
    throw ParseFailure("bodyType \"" + type + "\" is not dynamic, kinematic or static");
  bodyType_ = type;
  if (b2Body* b = body()) {
    b->SetType(parsed);
    // SetType makes Box2D recompute the mass from density, so ours is put back.
    applyMass();
  }
}

void Rigidbody2D::setBullet(bool bullet) {
  bullet_ = bullet;
  if (b2Body* b = body()) b->SetBullet(bullet);
}

void Rigidbody2D::setFixedRotation(bool fixed) {
  fixedRotation_ = fixed;
  if (b2Body* b = body()) {
    b->SetFixedRotation(fixed);
    // SetFixedRotation resets the mass data as well; applying ours again also restores the inertia
    // when rotation is freed.
    applyMass();
  }
}

void Rigidbody2D::teleport(Vec2 position, bool wholeGroup) {
  if (physics()) physics()->teleport(*this, position, wholeGroup);
}

}  // namespace engine
