#pragma once
// A scene to try the lesson pieces in: the build's sandbox (a camera, no
// fight) or a fight scene, with objects made here by name.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "game/profile/first_start.h"
#include "support/harness.h"

namespace lesson_testing {

constexpr float kFrame = 1.0f / 60;

struct LessonTest : ::testing::Test {
  support::Harness h{1};

  explicit LessonTest(const std::string& scene = "Sandbox") {
    game::ensureFirstStart(h.runtime().store(), h.world().random());
    EXPECT_TRUE(h.load(scene));
  }
  engine::World& world() { return h.world(); }
  // A plain object at a place; built and awake at once.
  engine::ObjectRef make(const std::string& name, engine::Vec2 at = {}) {
    engine::ObjectRef o = world().create(name);
    o->setPosition({at.x, at.y, 0});
    return o;
  }
  // An object with one component T, awake after setup has filled it in.
  template <class T, class Setup>
  T& component(const std::string& name, Setup setup, engine::Vec2 at = {}) {
    engine::ObjectRef o;
    T* c = nullptr;
    {
      engine::BuildScope scope(world());
      o = make(name, at);
      c = &o->add<T>();
      setup(*o, *c);
    }
    world().awaken(o);
    return *c;
  }
  bool shown(const char* name) { return static_cast<bool>(world().tryFind(name)); }
  void frames(int n = 1) { h.step(n, kFrame); }
  void seconds(float s) { frames(static_cast<int>(s / kFrame)); }
  void touch() {
    h.input().injectTouchBegin({20, 20});
    h.input().injectTouchEnd();
    frames();
  }
};

}  // namespace lesson_testing
