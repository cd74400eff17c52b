#include "support/harness.h"

namespace support {
namespace {

engine::SceneCatalog makeCatalog(const std::filesystem::path& assetRoot) {
  return assetRoot.empty() ? engine::SceneCatalog() : engine::SceneCatalog(assetRoot);
}

}  // namespace

Harness::Harness(uint64_t seed, const std::filesystem::path& assetRoot)
    : catalog_(makeCatalog(assetRoot)), world_(store_, clock_, log_, seed) {
  world_.setSceneSource(&catalog_);
}

bool Harness::load(const std::string& sceneName) {
  return world_.loadSceneNow(sceneName);
}

void Harness::step(int frames, float frameSeconds) {
  for (int i = 0; i < frames; ++i) world_.frame(frameSeconds);
}

engine::Object& Harness::find(std::string_view name) {
  return *world_.find(name);
}

}  // namespace support
