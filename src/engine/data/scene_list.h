#pragma once
// The build's fixed list of scenes, assets/scenes/scenes.json:
//   { "first": "Sandbox", "scenes": { "Sandbox": "sandbox.json", "Arena": "fight/arena.json" } }
// or, when each file is named after its scene (Sandbox.json, Arena.json):
//   { "first": "Sandbox", "scenes": ["Sandbox", "Arena"] }
// "first" is the scene a run starts in (the first listed when left out). A
// file must be a plain relative path below assets/scenes ending in ".json";
// an entry that is not is left out of the list and reported.
#include <string>
#include <vector>

#include "engine/core/string_hash.h"
#include "engine/data/asset_files.h"

namespace engine {

struct SceneList {
  std::string first;
  std::vector<std::string> names;  // as listed (the object form lists them sorted by name)
  StringMap<std::string> files;    // scene name -> file below assets/scenes
  std::vector<std::string> errors;
};

SceneList readSceneList(AssetFiles& files);

}  // namespace engine
