#pragma once
// The headless harness of behaviour tests: the game's whole runtime (every
// engine module and component type, the desktop host's ads) with a fresh
// in-memory profile, a seeded random source, a set clock and the build's
// scenes (or those of another asset folder). Load a scene, step frames, tap
// objects by name, look at objects, the profile, the log and, when asked
// for, the drawn frame.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/event_router.h"
#include "app/runtime.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/scene_catalog.h"
#include "engine/store/memory_store.h"

namespace support {

struct HarnessConfig {
  uint64_t seed = 1;
  std::filesystem::path assets;  // empty: the source tree's assets (TF_ASSET_DIR)
  engine::AdPolicy ads = engine::AdPolicy::Watch;
  // Draw every frame offscreen (pixels, screenshots); else nothing is drawn.
  bool offscreen = false;
  int width = 1280, height = 720;
  // Text settings for the platform module; the reachability address reaches
  // it only with checkInternet, which a test turns on when it serves one.
  std::map<std::string, std::string> settings;
  bool checkInternet = false;
  float interstitialEverySeconds = 60;
  // Record every fight (Runtime::recorder()).
  std::optional<app::RecorderConfig> record;
  // The texts' language: English unless a test asks for another, whatever
  // the machine's language is.
  std::string language = "en";
  int interfaceScale = 100;
};

// Every component type whose steps failed, with the count: "Stats x2; ".
std::string failureSummary(const engine::World& world);
// A profile past its first start, holding the starting weapon as item 1.
void writeExistingProfile(engine::Store& store);
// True when o is ancestor itself or lies anywhere below it.
bool isBelow(const engine::Object& o, const engine::Object& ancestor);
// Every bot fighter still standing takes a blow no health survives.
void knockOutBots(engine::World& world);

class Harness {
 public:
  explicit Harness(uint64_t seed = 1, const std::filesystem::path& assetRoot = {});
  explicit Harness(const HarnessConfig& config);
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // Loads a scene at once; false (with the reason on the log) when it cannot.
  bool load(const std::string& sceneName);
  // Runs frames of frameSeconds of real time each.
  void step(int frames = 1, float frameSeconds = 1.0f / 60.0f);

  // A press and release at the object's screen position, as a click in the
  // window would be: the ads see it first, then the game's input, which
  // applies it at the next frame. A canvas object is pressed at the centre
  // of its rectangle, a world object where the main camera shows its origin.
  // Throws MissingReference when there is no such object, or no camera for a
  // world object. Returns where the press went.
  app::Route tap(std::string_view name);
  app::Route tap(const engine::Object& object);
  app::Route tapAt(engine::Vec2 screen);
  // Pixels from the top-left corner of the frame.
  engine::Vec2 screenPosition(std::string_view name);
  engine::Vec2 screenPosition(const engine::Object& object);
  engine::Vec2 screenSize();

  app::Runtime& runtime() { return runtime_; }
  engine::World& world() { return runtime_.world(); }
  engine::MemoryStore& store() { return store_; }
  engine::Log& log() { return runtime_.log(); }
  engine::FixedClock& clock() { return clock_; }
  engine::SceneCatalog& catalog() { return runtime_.catalog(); }
  engine::Input& input() { return runtime_.input(); }
  engine::SimulatedHost& host() { return runtime_.host(); }
  engine::Platform& platform() { return runtime_.platform(); }
  // Null unless the config asked for offscreen drawing.
  engine::Renderer* renderer() { return runtime_.renderer(); }

  // The active object of that name; throws MissingReference when there is none.
  engine::Object& find(std::string_view name);

 private:
  engine::FixedClock clock_;
  app::Runtime runtime_;
  engine::MemoryStore& store_;
};

}  // namespace support
