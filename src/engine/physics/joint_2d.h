#pragma once
// What the joints share. A joint joins the Rigidbody2D of its object (or of
// the nearest ancestor with one) to that of connectedBody. Box2D joints have
// no enable flag, so the component's enabled state is the joint's existence:
// enabling (or showing the object) makes it from the fields, disabling,
// hiding or removing destroys it. A joint whose bodies are not there yet (or
// went away) is made as soon as they are.
//
// Fields: connectedBody; anchor (this object's space); connectedAnchor (the
// connected object's space); autoConnectedAnchor (connectedAnchor is set, when
// the joint is made, to where anchor is then); enableCollision (the two joined
// bodies touch each other).
#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "engine/core/type_registry.h"
#include "engine/physics/physics_component.h"

class b2Joint;
class b2World;

namespace engine {

class Joint2D : public PhysicsComponent {
 public:
  Kind kind() const override { return Kind::Joint; }
  ObjectRef connectedBody;
  Vec2 anchor;
  Vec2 connectedAnchor;
  bool autoConnectedAnchor = false;
  bool enableCollision = false;

  ~Joint2D() override;

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  // Joins another body; a live joint is remade at once.
  void setConnectedBody(ObjectRef body);

 protected:
  Joint2D() = default;
  // The Box2D joint; null while there is none.
  b2Joint* joint() const;
  Joint2D(const Joint2D&) = default;

  // Both ends, ready for a Box2D joint definition.
  struct Ends {
    b2Body* own;
    b2Body* other;
    Vec2 ownAnchor;    // in own's body frame
    Vec2 otherAnchor;  // in other's body frame
    Vec2 ownWorld;     // the same points in world units
    Vec2 otherWorld;
    float ownAngle;  // radians, of the bodies' frames
    float otherAngle;
  };
  virtual b2Joint* build(b2World& world, const Ends& ends) = 0;

  template <class T>
  static void describeCommon(TypeBuilder<T>& b) {
    b.template field<ObjectRef>("connectedBody", &T::connectedBody)
        .template field<Vec2>("anchor", &T::anchor)
        .template field<Vec2>("connectedAnchor", &T::connectedAnchor)
        .template field<bool>("autoConnectedAnchor", &T::autoConnectedAnchor)
        .template field<bool>("enableCollision", &T::enableCollision);
  }

 private:
  friend class PhysicsWorld;
  friend struct Box2dAccess;
  void realize() override;
  void forget() override;
  void destroyJoint();
  void jointLost();

  struct Runtime {
    b2Joint* joint = nullptr;
  };
  ResetOnCopy<Runtime> runtime_;
};

}  // namespace engine
