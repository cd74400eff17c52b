#pragma once
// The scenes this build holds, for World::setSceneSource: only names in
// assets/scenes/scenes.json load (see scene_list.h), and a name never becomes
// a file path unchecked. Also the way code and tests get templates and build
// objects from JSON. File formats: scene_loader.h.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/scene_source.h"
#include "engine/core/world.h"
#include "engine/data/asset_files.h"
#include "engine/data/scene_list.h"
#include "engine/data/scene_loader.h"
#include "engine/data/template_shelf.h"

namespace engine {

class SceneCatalog final : public SceneSource {
 public:
  // An asset folder, holding scenes/scenes.json, scenes/, templates/ (the
  // game's is found by findAssetRoot).
  explicit SceneCatalog(std::filesystem::path assetRoot);

  const std::filesystem::path& assetRoot() const { return files_.root(); }
  // The art ids and sound names that exist, checked at load (see AssetIds).
  void setAssetIds(AssetIds ids) { files_.setIds(std::move(ids)); }
  const std::vector<std::string>& names() const { return list_.names; }
  const std::string& first() const { return list_.first; }
  // Faults of scenes.json itself (a refused entry is one of them).
  const std::vector<std::string>& listErrors() const { return list_.errors; }

  bool contains(const std::string& name) const override;
  // Loads the scene completely into a scratch world; the verdict is kept per
  // name. On failure error holds every fault, one per line.
  bool validate(const std::string& name, std::string& error) override;
  void build(World& world, const std::string& name) override;

  // The template at assets/templates/<path>.json, built once per world; an
  // empty handle (with the faults on world's log) when it cannot load.
  ObjectRef loadTemplate(World& world, const std::string& path);
  // Builds objects described in code (a scene document or a list of objects)
  // and awakens them; on a fault builds nothing that stays.
  LoadResult buildObjectsFromJson(World& world, const nlohmann::json& doc,
                                  const std::string& context);

 private:
  AssetFiles files_;
  TemplateShelf shelf_;
  SceneList list_;
  std::map<std::string, std::vector<std::string>, std::less<>> verdicts_;  // name -> faults
};

}  // namespace engine
