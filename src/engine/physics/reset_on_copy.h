#pragma once
// A member that copies do not share: a copy starts from a default value.
// Physics components keep their Box2D handles in one, so the copy of a
// template never points at the original's body, fixtures or joint.
namespace engine {

template <class T>
struct ResetOnCopy {
  T value{};
  ResetOnCopy() = default;
  ResetOnCopy(const ResetOnCopy&) {}
  ResetOnCopy& operator=(const ResetOnCopy&) {
    value = T{};
    return *this;
  }
  T* operator->() { return &value; }
  const T* operator->() const { return &value; }
};

}  // namespace engine
