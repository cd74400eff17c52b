// The scene and template loader meets data files written by hand. Input: the
// text of one JSON file, loaded both as a scene and as a template in an asset
// folder that holds the build's parts and templates besides it. Any fault
// must come back as load errors; nothing may throw or crash.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "app/runtime.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/asset_files.h"
#include "engine/data/scene_loader.h"
#include "engine/data/template_shelf.h"
#include "engine/store/memory_store.h"
#include "scratch_dir.h"

namespace {

namespace fs = std::filesystem;

// assets/scenes/fuzz.json and assets/templates/fuzz.json are the input; the
// build's parts and template folders are linked in, so includes and
// templates the input names resolve as in the game.
struct Assets {
  fuzzing::ScratchDir dir{"scene-loader-fuzz"};
  fs::path root = dir.path() / "assets";

  Assets() {
    const fs::path real = TF_ASSET_DIR;
    fs::create_directories(root / "scenes");
    fs::create_directories(root / "templates");
    fs::create_directory_symlink(real / "scenes/parts", root / "scenes/parts");
    for (const auto& entry : fs::directory_iterator(real / "templates"))
      if (entry.is_directory())
        fs::create_directory_symlink(entry.path(), root / "templates" / entry.path().filename());
    app::registerAllTypes();
  }

  void write(const uint8_t* data, size_t size) const {
    for (const char* file : {"scenes/fuzz.json", "templates/fuzz.json"})
      std::ofstream(root / file, std::ios::binary | std::ios::trunc)
          .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Assets assets;
  assets.write(data, size);
  engine::MemoryStore store;
  engine::FixedClock clock;
  engine::Log log;
  engine::World world(store, clock, log);
  engine::AssetFiles files(assets.root);
  engine::TemplateShelf shelf;
  (void)engine::loadSceneFile(world, files, shelf, "fuzz.json");
  (void)engine::loadTemplateFile(world, files, shelf, "fuzz");
  return 0;
}
