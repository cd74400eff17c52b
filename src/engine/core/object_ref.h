#pragma once
// A weak handle to a scene object: slot index plus generation. A handle to a
// destroyed object reads as empty; dereferencing an empty handle raises
// MissingReference, which ends the current component step.
#include <cstdint>

namespace engine {

class Object;
class World;

class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(World* world, uint32_t index, uint32_t generation)
      : world_(world), index_(index), generation_(generation) {}

  // The object, or nullptr when the handle is empty or the object is gone.
  Object* get() const;
  explicit operator bool() const { return get() != nullptr; }
  // Throws MissingReference when empty.
  Object& operator*() const;
  Object* operator->() const { return &**this; }

  bool operator==(const ObjectRef& o) const {
    return index_ == o.index_ && generation_ == o.generation_ && world_ == o.world_;
  }
  // Equal to no object: an empty handle or one whose object is gone.
  bool empty() const { return get() == nullptr; }
  World* world() const { return world_; }
  uint32_t index() const { return index_; }
  uint32_t generation() const { return generation_; }

 private:
  World* world_ = nullptr;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;  // 0 is never a live generation
};

}  // namespace engine
