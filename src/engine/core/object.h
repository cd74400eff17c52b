#pragma once
// A scene object: name, tag, active flag, a 2D transform (position with a z
// used for drawing order, rotation about z in degrees, scale), a parent with
// ordered children, and components. Objects live in a World and are reached
// through ObjectRef handles.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/errors.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"

namespace engine {

class World;
template <class T>
T* componentAs(Component& c);  // type_registry.h

class Object {
 public:
  Object(World& world, ObjectRef self, std::string name);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  World& world() const { return world_; }
  ObjectRef ref() const { return self_; }

  const std::string& name() const { return name_; }
  void setName(std::string name);
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  bool compareTag(std::string_view tag) const { return tag_ == tag; }

  // Hiding stops updates, drawing, collisions and hit tests of the object and
  // everything below it.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);
  bool isTemplate() const { return template_; }
  bool destroying() const { return destroying_; }

  // Transform. Local values are relative to the parent; world values come
  // through the parent chain (z adds up, it only orders drawing).
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p);
  float localRotation() const { return localRotation_; }
  void setLocalRotation(float degrees);
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s);
  Vec3 position() const;
  void setPosition(Vec3 p);
  float rotation() const;
  void setRotation(float degrees);
  Vec2 lossyScale() const;
  Vec2 transformPoint(Vec2 local) const;
  Vec2 inverseTransformPoint(Vec2 world) const;
  // The world transform as columns: world point = x * local.x + y * local.y + origin.
  struct Axes {
    Vec2 x, y, origin;
  };
  Axes worldAxes() const;
  Vec2 right() const;  // the object's x axis in world space
  Vec2 up() const;     // the object's y axis in world space
  // Bumped on every transform change made by code; physics uses it to tell a
  // teleport from its own motion.
  unsigned transformVersion() const { return transformVersion_; }

  // Written by the physics module for objects driven by a body: the body's
  // world pose before the last physics step. Drawing interpolates from it to
  // the current pose by the fraction of a step not yet simulated.
  struct BodyPose {
    bool valid = false;
    Vec2 previousPosition;
    float previousRotation = 0;
  };
  BodyPose bodyPose;

  ObjectRef parent() const { return parent_; }
  Object* parentObject() const;
  // Keeps the world position, rotation and scale unless keepWorld is false.
  void setParent(ObjectRef parent, bool keepWorld = true);
  const std::vector<ObjectRef>& children() const { return children_; }
  // The first direct child with that name, or nullptr.
  Object* child(std::string_view childName) const;
  // The first object below this one (depth first) with that name, or nullptr.
  Object* descendant(std::string_view childName) const;
  Object& root();

  // Components. get skips components being destroyed; require throws
  // MissingReference when there is none.
  template <class T>
  T* get() const {
    for (const auto& c : components_)
      if (!c->destroying_)
        if (auto* t = componentAs<T>(*c)) return t;
    return nullptr;
  }
  template <class T>
  T& require() const {
    if (T* t = get<T>()) return *t;
    throwMissingComponent(typeid(T).name());
  }
  template <class T>
  std::vector<T*> getAll() const {
    std::vector<T*> out;
    forEach<T>([&](T& t) { out.push_back(&t); });
    return out;
  }
  // fn(T&) for every T that getAll would list, without making the list.
  template <class T, class Fn>
  void forEach(Fn&& fn) const {
    for (size_t i = 0; i < components_.size(); ++i)
      if (Component& c = *components_[i]; !c.destroying_)
        if (auto* t = componentAs<T>(c)) fn(*t);
  }
  template <class T>
  T& add();
  Component& addComponent(const struct TypeInfo& type);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  [[noreturn]] void throwMissingComponent(const char* typeName) const;
  void refreshActive(bool parentActive);
  void touchTransform();
  Component& attach(std::unique_ptr<Component> c, const struct TypeInfo& type);

  World& world_;
  ObjectRef self_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool template_ = false;
  bool destroying_ = false;
  bool keepAlive_ = false;
  bool destroyQueued_ = false;  // goes at this frame's end
  uint64_t serial_ = 0;         // creation order within the world
  Vec3 localPosition_;
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  unsigned transformVersion_ = 0;
  // The world transform, worked out again only after the object or an
  // ancestor moved (each change bumps transformVersion_ down the tree).
  struct WorldTransform {
    unsigned version = ~0u;
    Vec2 xAxis, yAxis, origin;  // world point = xAxis * x + yAxis * y + origin
    float z = 0;
    float rotation = 0;
    Vec2 scale;
  };
  mutable WorldTransform worldCache_;
  const WorldTransform& worldTransform() const;
  ObjectRef parent_;
  std::vector<ObjectRef> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/type_registry.h"

namespace engine {
template <class T>
T& Object::add() {
  static_assert(std::is_base_of_v<Component, T>);
  return static_cast<T&>(attach(std::make_unique<T>(), types().of<T>()));
}
}  // namespace engine
