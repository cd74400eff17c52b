#pragma once
// Every component type declares itself once: its name, the fields the data
// files may set (name -> member) and the operations callable by name. The
// data loader fills fields from this table; cloning a template copies
// components and re-points object references into the copy; SendMessage
// finds operations here.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "engine/core/string_hash.h"
#include "engine/core/value.h"

namespace engine {

// An art id from the art catalogue (a sprite is an art id).
struct ArtId {
  std::string id;
  bool operator==(const ArtId&) const = default;
};
// A sound clip name from assets/sounds.
struct SoundId {
  std::string id;
  bool operator==(const SoundId&) const = default;
};

enum class FieldKind {
  Float,
  Int,
  Bool,
  Text,
  Vec2,
  Vec3,
  Color,
  Object,
  Art,
  Sound,
  FloatList,
  IntList,
  TextList,
  ObjectList,
  ArtList,
};

struct FieldInfo {
  std::string name;
  FieldKind kind;
  std::function<void*(Component&)> address;  // the member, typed by kind
};

enum Hook : unsigned {
  kHookFixedUpdate = 1u << 0,
  kHookUpdate = 1u << 1,
  kHookLateUpdate = 1u << 2,
  kHookCollision = 1u << 3,
  kHookTrigger = 1u << 4,
};

using Operation = std::function<void(Component&, const Value&)>;

struct TypeInfo {
  std::string name;
  size_t index = 0;  // in registration order, from 0
  unsigned hooks = 0;
  std::function<std::unique_ptr<Component>()> create;
  std::function<std::unique_ptr<Component>(const Component&)> copy;
  std::vector<FieldInfo> fields;
  StringMap<Operation> operations;
  // Names the type's code looks up literally: objects every scene holding it
  // must have, and scenes it may load. Checked against every scene in tests.
  std::vector<std::string> lookups;
  std::vector<std::string> loads;
  // Names looked up only while a bool field of the component is true: each
  // scene holding one with that field set must have them.
  struct ConditionalLookup {
    std::string boolField;
    std::vector<std::string> names;
  };
  std::vector<ConditionalLookup> lookupsWhen;

  const FieldInfo* field(std::string_view fieldName) const;
};

// Reads a call's argument as the operation's parameter type; a wrong kind is
// a fault of the caller and ends the step.
int valueAsInt(const Value& v);
float valueAsFloat(const Value& v);
std::string valueAsText(const Value& v);
ObjectRef valueAsObject(const Value& v);

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class M>
  TypeBuilder& field(std::string name, M T::*member) {
    info_.fields.push_back({std::move(name), kindOf<M>(), [member](Component& c) -> void* {
                              return &(static_cast<T&>(c).*member);
                            }});
    return *this;
  }

  // An operation callable by name: void(), void(int), void(float),
  // void(std::string) or void(ObjectRef).
  template <class Arg>
  TypeBuilder& op(std::string name, void (T::*method)(Arg)) {
    using A = std::remove_cvref_t<Arg>;
    info_.operations[std::move(name)] = [method](Component& c, const Value& v) {
      if constexpr (std::is_same_v<A, int>)
        (static_cast<T&>(c).*method)(valueAsInt(v));
      else if constexpr (std::is_same_v<A, float>)
        (static_cast<T&>(c).*method)(valueAsFloat(v));
      else if constexpr (std::is_same_v<A, std::string>)
        (static_cast<T&>(c).*method)(valueAsText(v));
      else if constexpr (std::is_same_v<A, ObjectRef>)
        (static_cast<T&>(c).*method)(valueAsObject(v));
      else
        static_assert(sizeof(A) == 0, "unsupported operation argument");
    };
    return *this;
  }
  TypeBuilder& looksUp(std::initializer_list<const char*> names) {
    info_.lookups.insert(info_.lookups.end(), names.begin(), names.end());
    return *this;
  }
  TypeBuilder& looksUpWhen(std::string boolField, std::initializer_list<const char*> names) {
    info_.lookupsWhen.push_back({std::move(boolField), {names.begin(), names.end()}});
    return *this;
  }
  TypeBuilder& mayLoad(std::vector<std::string> scenes) {
    info_.loads.insert(info_.loads.end(), scenes.begin(), scenes.end());
    return *this;
  }
  TypeBuilder& op(std::string name, void (T::*method)()) {
    info_.operations[std::move(name)] = [method](Component& c, const Value&) {
      (static_cast<T&>(c).*method)();
    };
    return *this;
  }

  template <class M>
  static constexpr FieldKind kindOf() {
    if constexpr (std::is_same_v<M, float>)
      return FieldKind::Float;
    else if constexpr (std::is_same_v<M, int>)
      return FieldKind::Int;
    else if constexpr (std::is_same_v<M, bool>)
      return FieldKind::Bool;
    else if constexpr (std::is_same_v<M, std::string>)
      return FieldKind::Text;
    else if constexpr (std::is_same_v<M, Vec2>)
      return FieldKind::Vec2;
    else if constexpr (std::is_same_v<M, Vec3>)
      return FieldKind::Vec3;
    else if constexpr (std::is_same_v<M, Color>)
      return FieldKind::Color;
    else if constexpr (std::is_same_v<M, ObjectRef>)
      return FieldKind::Object;
    else if constexpr (std::is_same_v<M, ArtId>)
      return FieldKind::Art;
    else if constexpr (std::is_same_v<M, SoundId>)
      return FieldKind::Sound;
    else if constexpr (std::is_same_v<M, std::vector<float>>)
      return FieldKind::FloatList;
    else if constexpr (std::is_same_v<M, std::vector<int>>)
      return FieldKind::IntList;
    else if constexpr (std::is_same_v<M, std::vector<std::string>>)
      return FieldKind::TextList;
    else if constexpr (std::is_same_v<M, std::vector<ObjectRef>>)
      return FieldKind::ObjectList;
    else if constexpr (std::is_same_v<M, std::vector<ArtId>>)
      return FieldKind::ArtList;
    else
      static_assert(sizeof(M) == 0, "unsupported field type");
  }

 private:
  TypeInfo& info_;
};

class TypeRegistry {
 public:
  // Registers T under name; describe fills fields and operations. Registering
  // the same type again returns the existing entry unchanged.
  template <class T>
  TypeInfo& add(std::string name, const std::function<void(TypeBuilder<T>&)>& describe = {}) {
    static_assert(std::is_base_of_v<Component, T>);
    if (auto it = byType_.find(typeid(T)); it != byType_.end()) return *it->second;
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->index = byType_.size();
    info->hooks = hooksOf<T>();
    info->create = [] { return std::make_unique<T>(); };
    info->copy = [](const Component& c) { return std::make_unique<T>(static_cast<const T&>(c)); };
    TypeBuilder<T> builder(*info);
    if (describe) describe(builder);
    TypeInfo& ref = *info;
    byType_[typeid(T)] = &ref;
    byName_[std::move(name)] = std::move(info);
    return ref;
  }

  const TypeInfo* find(std::string_view name) const;
  template <class T>
  const TypeInfo& of() const {
    auto it = byType_.find(typeid(T));
    if (it == byType_.end()) failUnregistered(typeid(T).name());
    return *it->second;
  }
  std::vector<std::string> names() const;
  size_t count() const { return byType_.size(); }

  template <class T>
  static constexpr unsigned hooksOf() {
    unsigned m = 0;
    if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>)
      m |= kHookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) m |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>)
      m |= kHookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::onCollisionEnter),
                                  void (Component::*)(const Collision&)>)
      m |= kHookCollision;
    if constexpr (!std::is_same_v<decltype(&T::onTriggerEnter),
                                  void (Component::*)(const Collision&)>)
      m |= kHookTrigger;
    return m;
  }

 private:
  [[noreturn]] static void failUnregistered(const char* typeName);
  StringMap<std::unique_ptr<TypeInfo>> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
};

// The registry of the process: every module registers its types into it once.
TypeRegistry& types();

// dynamic_cast<T*>(&c), asked of the language once per component type and
// then remembered: component lookups run in every frame's hooks.
template <class T>
T* componentAs(Component& c) {
  static std::vector<signed char> known;  // by TypeInfo::index: 1 a T, -1 not, 0 not yet asked
  const TypeInfo& type = c.type();
  if (type.index >= known.size()) known.resize(std::max(type.index + 1, types().count()), 0);
  signed char& k = known[type.index];
  if (k == 0) k = dynamic_cast<T*>(&c) ? 1 : -1;
  return k > 0 ? static_cast<T*>(&c) : nullptr;
}

}  // namespace engine
