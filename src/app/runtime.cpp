#include "app/runtime.h"

#include <stdexcept>

#include "app/app_types.h"
#include "app/settings.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_types.h"
#include "engine/data/po_file.h"
#include "engine/input/input_types.h"
#include "engine/physics/physics_types.h"
#include "engine/render/canvas.h"
#include "engine/render/fonts.h"
#include "engine/render/render_types.h"
#include "engine/render/translations.h"
#include "engine/store/memory_store.h"
#include "engine/store/sqlite_store.h"
#include "game/game_types.h"

namespace app {

void registerAllTypes() {
  engine::registerPhysicsTypes();
  engine::registerRenderTypes();
  engine::registerInputTypes();
  engine::registerAudioTypes();
  game::registerGameTypes();
  registerAppTypes();
}

namespace {
// The log echoes from the start: what opening the profile finds is for the player to read.
engine::Log startLog(const RuntimeConfig& config) {
  engine::Log log;
  log.setEcho(config.echoLog, config.verboseLog);
  return log;
}

// The asset folder is the caller's to find (engine::findAssetRoot, or the
// source tree's in tests); without one nothing could load.
const std::filesystem::path& assetsOf(const RuntimeConfig& config) {
  if (config.assets.empty())
    throw std::invalid_argument("RuntimeConfig.assets is empty: no folder to load the game from");
  return config.assets;
}

std::unique_ptr<engine::MemoryStore> openStore(const std::string& path, engine::Log& log) {
  if (path.empty()) return std::make_unique<engine::MemoryStore>();
  return engine::SqliteStore::open(path, log);
}

// A test's asset folder may hold scenes only.
bool hasFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  return std::filesystem::is_directory(folder, ec);
}
}  // namespace

Runtime::Runtime(const RuntimeConfig& config)
    : log_(startLog(config)),
      store_(openStore(config.profilePath, log_)),
      profileTap_(static_cast<engine::MemoryStore&>(*store_)),
      ownClock_(config.clock ? nullptr : std::make_unique<engine::SystemClock>()),
      world_(std::make_unique<engine::World>(profileTap_, config.clock ? *config.clock : *ownClock_,
                                             log_, config.seed)),
      catalog_(assetsOf(config)),
      audio_(config.sound ? engine::AudioDevice::open(log_) : engine::AudioDevice::headless()) {
  registerAllTypes();
  world_->setSceneSource(&catalog_);

  host_ = std::make_unique<engine::SimulatedHost>(log_, config.ads, config.adServiceObject,
                                                  config.interstitialEverySeconds);
  hostModule_ = std::make_unique<engine::HostModule>(*host_);
  platform_ =
      std::make_unique<engine::Platform>(log_, config.display == RuntimeConfig::Display::Window);
  for (const auto& [name, value] : config.settings)
    if (name != "reachabilityAddress" || config.checkInternet) platform_->setSetting(name, value);
  sounds_ = std::make_unique<engine::SoundBank>(audio_);
  if (hasFolder(catalog_.assetRoot() / "sounds"))
    sounds_->loadFolder(catalog_.assetRoot() / "sounds");
  audioModule_ = std::make_unique<engine::AudioModule>(audio_, *sounds_);
  if (hasFolder(catalog_.assetRoot() / "fonts"))
    engine::FontLibrary::shared().useFolder(catalog_.assetRoot() / "fonts");
  useLanguage(config.language.empty() ? platform_->language() : config.language);
  engine::Canvas::setInterfaceScale(static_cast<float>(config.interfaceScale) / 100);
  if (hasFolder(catalog_.assetRoot() / "art"))
    art_.loadDirectory((catalog_.assetRoot() / "art").string());
  // An asset folder with its own art and sounds names only what they hold.
  engine::AssetIds ids;
  if (hasFolder(catalog_.assetRoot() / "art"))
    ids.art = [this](std::string_view id) { return art_.find(id) != nullptr; };
  if (hasFolder(catalog_.assetRoot() / "sounds"))
    ids.sound = [this](std::string_view id) { return sounds_->find(id) != nullptr; };
  catalog_.setAssetIds(std::move(ids));

  // Frame order of the modules: input first, then the host's answers, then
  // physics in the fixed steps, and drawing last.
  world_->addModule(input_);
  menuFocus_ = std::make_unique<MenuFocus>(
      input_, loadMenuFocusConfig(catalog_.assetRoot() / "menu_focus.json"),
      [this] { return host_->blocksInput(); });
  world_->addModule(*menuFocus_);
  world_->addModule(*hostModule_);
  world_->addModule(physics_);
  world_->addModule(*audioModule_);
  world_->addModule(*platform_);
  input_.setHitTest([this](engine::Vec2 p) { return physics_.overlapPoint(p).object; });

  if (config.display == RuntimeConfig::Display::Window && config.renderer)
    drawer_ = config.renderer;
  else if (config.display == RuntimeConfig::Display::Window)
    renderer_ = std::make_unique<engine::Renderer>(config.window, art_, config.softwareRenderer);
  else if (config.display == RuntimeConfig::Display::Offscreen)
    renderer_ = std::make_unique<engine::Renderer>(config.width, config.height, art_);
  if (renderer_) drawer_ = renderer_.get();
  if (drawer_) {
    renderModule_ = std::make_unique<engine::RenderModule>(*drawer_);
    // The focus ring over the frame; the host's cards cover everything,
    // screenshots included.
    renderModule_->setOverlay([this](engine::Renderer& r) {
      menuFocus_->paint(r);
      adOverlay_.paint(r.painter(), host_->overlay());
    });
    world_->addModule(*renderModule_);
  }
  if (config.record) recorder_ = std::make_unique<Recorder>(*this, profileTap_, *config.record);
}

Runtime::~Runtime() {
  recorder_.reset();
  world_.reset();                          // components go before the modules they use
  engine::Translations::shared().use({});  // the next run picks its own language
  engine::Canvas::setInterfaceScale(1);
  store_->commit();
  store_->checkpoint();
}

void Runtime::useLanguage(const std::string& language) {
  namespace fs = std::filesystem;
  engine::Translations::shared().use({});
  language_ = "en";
  // The language names a file: anything but a plain code stays English.
  if (language.empty() || language == "en" || !languageCode(language)) return;
  const fs::path root = catalog_.assetRoot();
  for (const fs::path& folder : {root / "po", root / ".." / "po"}) {
    const fs::path file = folder / (language + ".po");
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) continue;
    engine::PoFile po = engine::readPoFile(file);
    if (!po.error.empty()) {
      log_.error("the " + language + " texts cannot be read (" + po.error +
                 "): playing in English");
      return;
    }
    engine::Translations::shared().use(std::move(po.messages));
    language_ = language;
    return;
  }
}

bool Runtime::start(const std::string& scene) {
  return world_->loadSceneNow(scene);
}

}  // namespace app
