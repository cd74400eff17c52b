#pragma once
// The headless harness of behaviour tests: a World with a fresh in-memory
// profile, a seeded random source, a set clock and the build's scenes (or
// those of another asset folder). Load a scene, step frames, look at objects,
// the profile and the log.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/scene_catalog.h"
#include "engine/store/memory_store.h"

namespace support {

class Harness {
 public:
  // An empty assetRoot means the build's assets (TF_ASSET_DIR).
  explicit Harness(uint64_t seed = 1, const std::filesystem::path& assetRoot = {});
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // Loads a scene at once; false (with the reason on the log) when it cannot.
  bool load(const std::string& sceneName);
  // Runs frames of frameSeconds of real time each.
  void step(int frames = 1, float frameSeconds = 1.0f / 60.0f);

  engine::World& world() { return world_; }
  engine::MemoryStore& store() { return store_; }
  engine::Log& log() { return log_; }
  engine::FixedClock& clock() { return clock_; }
  engine::SceneCatalog& catalog() { return catalog_; }

  // The active object of that name; throws MissingReference when there is none.
  engine::Object& find(std::string_view name);

 private:
  engine::MemoryStore store_;
  engine::FixedClock clock_;
  engine::Log log_;
  engine::SceneCatalog catalog_;
  engine::World world_;
};

}  // namespace support
