#pragma once
// A member that copies do not share: a copy starts from a default value.
// Components keep what they own outside the world in one (physics their
// Box2D handles, a request its worker), so a copy never points at the
// original's.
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
