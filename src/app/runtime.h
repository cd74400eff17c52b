#pragma once
// Everything a run of the game is made of, put together once: the world with
// its profile, clock and random source, and the engine modules in frame order
// (input, host, physics, sound, drawing). The executable and the tests' harness
// both start the game through it.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/ad_overlay_painter.h"
#include "app/menu_focus.h"
#include "app/replay/profile_tap.h"
#include "app/replay/recorder.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_module.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/world.h"
#include "engine/data/scene_catalog.h"
#include "engine/host/host_module.h"
#include "engine/host/simulated_host.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/platform.h"
#include "engine/render/art.h"
#include "engine/render/render_module.h"
#include "engine/render/renderer.h"

typedef struct SDL_Window SDL_Window;

namespace app {

struct RuntimeConfig {
  enum class Display { None, Offscreen, Window };
  Display display = Display::None;
  SDL_Window* window = nullptr;  // for Display::Window, made by the caller
  // For Display::Window: draw with this renderer of another runtime of the
  // same window (a window holds one), instead of making one.
  engine::Renderer* renderer = nullptr;
  bool softwareRenderer = false;
  int width = 1280, height = 720;  // offscreen frame size
  uint64_t seed = 1;
  std::string profilePath;  // empty: a profile in memory only
  engine::AdPolicy ads = engine::AdPolicy::Watch;
  std::string adServiceObject = "AdService";
  float interstitialEverySeconds = 60;  // real seconds between interstitial cards
  // Text settings for engine::Platform ("socialPage", "reachabilityAddress").
  std::map<std::string, std::string> settings;
  // Off: the platform gets no "reachabilityAddress", so nothing reaches the
  // network (tests and headless runs unless they ask).
  bool checkInternet = false;
  bool sound = false;              // open the sound card (else silent)
  engine::Clock* clock = nullptr;  // null: the device's clock
  std::filesystem::path assets;    // the asset folder (engine::findAssetRoot)
  // The language of the texts: "" for the device's; a catalogue
  // po/<language>.po beside the assets translates them ("en" needs none).
  std::string language;
  int interfaceScale = 100;  // percent: the on-screen controls' size
  bool echoLog = false;
  bool verboseLog = false;  // echo debug lines too (step failures, misses)
  // Record every fight of the run (where to: the replay folder, the --record file).
  std::optional<RecorderConfig> record;
};

class Runtime {
 public:
  explicit Runtime(const RuntimeConfig& config);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  engine::World& world() { return *world_; }
  engine::Store& store() { return *store_; }
  engine::Log& log() { return log_; }
  engine::Input& input() { return input_; }
  MenuFocus& menuFocus() { return *menuFocus_; }
  engine::PhysicsWorld& physics() { return physics_; }
  engine::SimulatedHost& host() { return *host_; }
  engine::HostModule& hostModule() { return *hostModule_; }
  // Null unless the config asked to record.
  Recorder* recorder() { return recorder_.get(); }
  engine::Platform& platform() { return *platform_; }
  engine::SceneCatalog& catalog() { return catalog_; }
  engine::AudioDevice& audio() { return audio_; }
  engine::Renderer* renderer() { return drawer_; }
  engine::RenderModule* renderModule() { return renderModule_.get(); }
  const engine::ArtCatalogue& art() const { return art_; }

  // Loads a scene by name at once; false (with a log line) when it cannot.
  bool start(const std::string& scene);
  // Draws the texts in this language from now on ("" or one without a
  // catalogue: the source texts, English).
  void useLanguage(const std::string& language);
  // "en", or the language whose catalogue is in use.
  const std::string& language() const { return language_; }

 private:
  engine::Log log_;
  std::unique_ptr<engine::Store> store_;
  ProfileTap profileTap_;  // what the world reads and writes the profile through
  std::unique_ptr<engine::Clock> ownClock_;
  std::unique_ptr<engine::World> world_;
  engine::SceneCatalog catalog_;
  engine::Input input_;
  std::unique_ptr<MenuFocus> menuFocus_;
  std::unique_ptr<engine::SimulatedHost> host_;
  std::unique_ptr<engine::HostModule> hostModule_;
  std::unique_ptr<engine::Platform> platform_;
  engine::PhysicsWorld physics_;
  engine::AudioDevice audio_;
  std::unique_ptr<engine::SoundBank> sounds_;
  std::unique_ptr<engine::AudioModule> audioModule_;
  engine::ArtCatalogue art_;
  std::unique_ptr<engine::Renderer> renderer_;
  engine::Renderer* drawer_ = nullptr;  // renderer_, or the one borrowed
  std::unique_ptr<engine::RenderModule> renderModule_;
  AdOverlayPainter adOverlay_;
  std::unique_ptr<Recorder> recorder_;
  std::string language_ = "en";
};

// Registers every component type of the engine, the game and the app (idempotent).
void registerAllTypes();

}  // namespace app
