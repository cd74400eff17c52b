/*
 * Looks scene names up in a list read once at construction and passes the loading on, with one
 * file reader and one template shelf shared by its loads. A scene can be tried in a throwaway
 * world first and then built in the real one; faults go back to the caller or onto the world's
 * log.
 */
#include "engine/data/scene_catalog.h"

#include "engine/store/memory_store.h"

namespace engine {

// The list is read through files_, so files_ must stay declared ahead of list_.
SceneCatalog::SceneCatalog(std::filesystem::path assetRoot)
    : files_(std::move(assetRoot)), list_(readSceneList(files_)) {}

bool SceneCatalog::contains(const std::string& name) const {
  return list_.files.count(name) != 0;
}

bool SceneCatalog::validate(const std::string& name, std::string& error) {
  if (!contains(name)) {
    error = "scene \"" + name + "\" is not in the build's scene list";
    return false;
  }
  auto it = verdicts_.find(name);
  if (it == verdicts_.end()) {
    MemoryStore store;
    FixedClock clock;
    Log log;
    World scratch(store, clock, log);
    LoadResult result = loadSceneFile(scratch, files_, shelf_, list_.files.find(name)->second);
    // The shelf outlives scratch, so its entries for this world are dropped before the world goes.
    shelf_.forget(scratch);
    it = verdicts_.emplace(name, std::move(result.errors)).first;
  }
  error.clear();
  for (const auto& line : it->second) error += (error.empty() ? "" : "\n") + line;
  return it->second.empty();
}

void SceneCatalog::build(World& world, const std::string& name) {
  auto file = list_.files.find(name);
  if (file == list_.files.end()) return;
  LoadResult result = loadSceneFile(world, files_, shelf_, file->second);
  for (const auto& line : result.errors) world.log().error(line);
}

ObjectRef SceneCatalog::loadTemplate(World& world, const std::string& path) {
  LoadResult result = loadTemplateFile(world, files_, shelf_, path);
  for (const auto& line : result.errors) world.log().error(line);
  return result.roots.empty() ? ObjectRef{} : result.roots.front();
}

LoadResult SceneCatalog::buildObjectsFromJson(World& world, const nlohmann::json& doc,
                                              const std::string& context) {
  LoadResult result = loadSceneJson(world, files_, shelf_, doc, context);
  // After a fault roots is empty, so nothing is awakened.
  for (const ObjectRef& root : result.roots) world.awaken(root);
  return result;
}

}  // namespace engine
