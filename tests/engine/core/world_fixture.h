/*
 * Gives each test a fresh world with its own store, clock and log, and an empty journal.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/store/memory_store.h"
#include "test_components.h"

struct WorldTest : ::testing::Test {
  engine::MemoryStore store;
  engine::FixedClock clock;
  engine::Log log;
  /* Declared last because members are built in order and the world is handed the three above. */
  engine::World world{store, clock, log, 7};
  WorldTest() {
    testing_components::registerTestTypes();
    testing_components::journal().clear();
  }
  engine::Object& make(const std::string& name, engine::ObjectRef parent = {}) {
    return *world.create(name, parent);
  }
  void frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) world.frame(dt);
  }
};
