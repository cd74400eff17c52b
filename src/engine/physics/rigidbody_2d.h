#pragma once
// A body moved by Box2D. The body's origin and angle are its object's world
// position and rotation: when code moves the object the body is teleported
// there (velocities cleared); otherwise the body moves the object after each
// step. Colliders on the object and below it (down to the next Rigidbody2D)
// are its shapes.
//
// Fields: bodyType ("dynamic", "kinematic", "static"); mass in kg, set
// directly whatever the shapes (0 lets their density decide); drag (linear
// damping, 1/s); angularDrag; gravityScale; bullet (continuous collision with
// moving bodies too, for fast weapons); fixedRotation.
#include <string>

#include "engine/core/math.h"
#include "engine/core/type_registry.h"
#include "engine/physics/physics_component.h"

namespace engine {

class Object;

class Rigidbody2D final : public PhysicsComponent {
 public:
  Kind kind() const override { return Kind::Body; }
  Rigidbody2D() = default;
  Rigidbody2D(const Rigidbody2D&) = default;
  ~Rigidbody2D() override;
  static void describe(TypeBuilder<Rigidbody2D>& b);

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  Vec2 velocity() const;  // m/s
  void setVelocity(Vec2 velocity);
  float angularVelocity() const;  // degrees/s, counter-clockwise
  void setAngularVelocity(float degreesPerSecond);
  // At the centre of mass: a force (N) acts during the coming step, an
  // impulse (N·s) changes the velocity at once.
  void addForce(Vec2 force);
  void addImpulse(Vec2 impulse);

  float mass() const { return mass_; }
  void setMass(float kg);
  float drag() const { return drag_; }
  void setDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag);
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);
  const std::string& bodyType() const { return bodyType_; }
  // "dynamic", "kinematic" or "static"; other text raises ParseFailure.
  void setBodyType(const std::string& type);
  bool bullet() const { return bullet_; }
  void setBullet(bool bullet);
  bool fixedRotation() const { return fixedRotation_; }
  void setFixedRotation(bool fixed);

  // Moves the body (and with wholeGroup everything jointed to it) so its
  // origin is at position, clearing velocities; see PhysicsWorld::teleport.
  void teleport(Vec2 position, bool wholeGroup = false);

  // The Rigidbody2D on o or on its nearest ancestor that has one.
  static Rigidbody2D* nearest(const Object& o);

 private:
  friend class Collider2D;
  friend struct Box2dAccess;
  // The Box2D body; null without a PhysicsWorld.
  b2Body* body() const;
  void realize() override;
  void forget() override {}
  // Box2D resets the mass from density on every fixture change; ours wins.
  void applyMass();

  std::string bodyType_ = "dynamic";
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  float gravityScale_ = 1;
  bool bullet_ = false;
  bool fixedRotation_ = false;
};

}  // namespace engine
