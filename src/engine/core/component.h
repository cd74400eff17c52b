#pragma once
// The base of every behaviour. The engine calls the hooks a type overrides;
// which ones a type overrides is found at registration (TypeRegistry), so a
// frame only visits components that have work in that phase.
#include <string>

#include "engine/core/object_ref.h"

namespace engine {

class Object;
class World;
struct TypeInfo;
struct Collision;
// Each type's static describe(TypeBuilder<T>&) tells the registry its fields
// and operations, beside the class.
template <class T>
class TypeBuilder;

class Component {
 public:
  virtual ~Component() = default;

  // Lifecycle hooks, in the order a frame calls them (see World::frame).
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onTriggerEnter(const Collision&) {}
  virtual void onDestroy() {}

  Object& object() const { return *object_; }
  ObjectRef ref() const;
  World& world() const;
  const TypeInfo& type() const { return *type_; }

  bool enabled() const { return enabled_; }
  // Enabling or disabling calls onEnable/onDisable while the object is active.
  void setEnabled(bool enabled);
  // Runs hooks: enabled, on an active object, not being destroyed.
  bool isLive() const;
  bool started() const { return started_; }
  bool destroying() const { return destroying_; }

 protected:
  Component() = default;
  Component(const Component&) = default;  // templates are copied field by field
  Component& operator=(const Component&) = delete;

 private:
  friend class Object;
  friend class World;
  Object* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool destroying_ = false;
  bool enableSent_ = false;  // onEnable delivered and not yet matched by onDisable
};

}  // namespace engine
