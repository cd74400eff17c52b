#pragma once
// Visits the live components of type T in the active part of the scene,
// depth first in child order: the order in which canvas parts are drawn.
#include "engine/core/world.h"

namespace engine {

template <class T, class Fn>
void forEachLiveIn(Object& o, Fn& fn) {
  if (!o.activeInHierarchy()) return;
  for (size_t i = 0; i < o.components().size(); ++i)
    if (auto* t = componentAs<T>(*o.components()[i]); t && t->isLive()) fn(*t);
  for (size_t i = 0; i < o.children().size(); ++i)
    if (Object* child = o.children()[i].get()) forEachLiveIn<T>(*child, fn);
}

template <class T, class Fn>
void forEachLive(World& world, Fn&& fn) {
  world.forEachRoot([&](Object& o) { forEachLiveIn<T>(o, fn); });
}

}  // namespace engine
