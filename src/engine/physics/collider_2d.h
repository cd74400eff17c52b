#pragma once
// The shape of a body, on the Rigidbody2D of its object or of the nearest
// ancestor that has one; with none, the collider makes a static body of its
// own. The object's scale, and its place below the body's object, are baked
// into the shape when it is made: after rescaling the object, call refresh().
//
// Fields: shape "box" (size, offset), "circle" (radius, offset), "capsule"
// (size, offset, direction "vertical" or "horizontal": two round ends and a
// box between), "polygon" (points as a flat list x0, y0, x1, y1, ... plus
// offset; convex with at most 8 points in one piece, otherwise split into a
// fan of triangles from the first point); isTrigger (touches are reported,
// nothing is pushed); friction; bounciness (restitution); density (kg/m²,
// matters only for a body whose mass is 0); group (colliders sharing a
// negative group never touch each other: the parts of one fighter; a positive
// one always do); categoryBits and maskBits (16-bit Box2D filter).
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/type_registry.h"
#include "engine/physics/physics_component.h"

class b2Fixture;

namespace engine {

class Rigidbody2D;

class Collider2D final : public PhysicsComponent {
 public:
  Kind kind() const override { return Kind::Shape; }
  // After changing one of these on a live collider, call refresh().
  std::string shape = "box";
  Vec2 size{1, 1};
  Vec2 offset;
  float radius = 0.5f;
  std::string direction = "vertical";
  std::vector<float> points;
  bool isTrigger = false;
  float friction = 0.4f;
  float bounciness = 0;
  float density = 1;
  int group = 0;
  int categoryBits = 0x0001;
  int maskBits = 0xFFFF;

  Collider2D() = default;
  Collider2D(const Collider2D&) = default;
  ~Collider2D() override;
  static void describe(TypeBuilder<Collider2D>& b);

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  // Rebuilds the shape from the fields (and finds its body again).
  void refresh();
  // The body the shape is on; null while it is on a static body of its own.
  Rigidbody2D* attachedRigidbody() const;

 private:
  friend class PhysicsWorld;
  friend struct Box2dAccess;
  // The Box2D fixtures; empty while hidden.
  const std::vector<b2Fixture*>& fixtures() const;
  void realize() override;
  void forget() override;
  void release();
  void fixtureLost(b2Fixture* fixture);

  struct Runtime {
    std::vector<b2Fixture*> fixtures;
    uintptr_t attachedTo = 0;  // handle of the Rigidbody2D, 0 on a body of its own
  };
  ResetOnCopy<Runtime> runtime_;
};

}  // namespace engine
