/*
 * Drives the game's runtime from a test, with frames stepped by hand and a clock the harness
 * supplies. A tap by name becomes an object, then a screen position, then a mouse press and
 * release translated and routed as SDL events. The free functions work directly on a world or
 * store: they prepare a profile, list failures or knock out opponents.
 */
#include "support/harness.h"

#include <SDL_events.h>

#include <cmath>

#include "engine/core/errors.h"
#include "engine/platform/sdl_events.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "game/fight/stats.h"
#include "game/opponents/bot_brain.h"
#include "game/profile/keys.h"

namespace support {
namespace {

// The config holds a pointer to the clock, so the clock must outlive its use by the runtime. An
// empty assets path falls back to TF_ASSET_DIR.
app::RuntimeConfig runtimeConfig(const HarnessConfig& c, engine::Clock& clock) {
  app::RuntimeConfig config;
  config.display =
      c.offscreen ? app::RuntimeConfig::Display::Offscreen : app::RuntimeConfig::Display::None;
  config.width = c.width;
  config.height = c.height;
  config.seed = c.seed;
  config.ads = c.ads;
  config.settings = c.settings;
  config.checkInternet = c.checkInternet;
  config.interstitialEverySeconds = c.interstitialEverySeconds;
  config.language = c.language;
  config.interfaceScale = c.interfaceScale;
  config.clock = &clock;
  config.assets = c.assets.empty() ? std::filesystem::path(TF_ASSET_DIR) : c.assets;
  config.record = c.record;
  return config;
}

HarnessConfig seeded(uint64_t seed, const std::filesystem::path& assetRoot) {
  HarnessConfig c;
  c.seed = seed;
  c.assets = assetRoot;
  return c;
}

// SDL mouse positions are whole pixels, so the point is rounded: x 10.6 becomes 11.
SDL_Event click(Uint32 type, engine::Vec2 at) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = static_cast<Sint32>(std::lround(at.x));
  e.button.y = static_cast<Sint32>(std::lround(at.y));
  return e;
}

}  // namespace

// Two failures of one type read as its name followed by " x2; "; with no failures the text is
// empty.
std::string failureSummary(const engine::World& world) {
  std::string out;
  for (const auto& [type, count] : world.failureCounts())
    out += type + " x" + std::to_string(count) + "; ";
  return out;
}

// Item 1 appears in the item list, as the last item, as the weapon and under its own key, so these
// entries have to change together.
void writeExistingProfile(engine::Store& store) {
  namespace keys = game::keys;
  store.setInt(keys::kFirstStart, 1);
  store.setString(keys::kStoryLevel, "1");
  store.setString(keys::kItems, "1");
  store.setInt(keys::kLastItem, 1);
  store.setString(keys::kWeapon, "1");
  store.setString(keys::itemKey(1), "1;0;0;0;0;0;0;0;0");
}

// The walk starts at the object itself, so an object counts as below itself.
bool isBelow(const engine::Object& o, const engine::Object& ancestor) {
  for (const engine::Object* a = &o; a; a = a->parentObject())
    if (a == &ancestor) return true;
  return false;
}

// Opponents are recognised by BOT on an active _BodyMain, but the Stats that take the damage sit
// on the root. Opponents still hidden are left alone.
void knockOutBots(engine::World& world) {
  for (const engine::ObjectRef& root : world.roots()) {
    engine::Object* body = root->child("_BodyMain");
    if (body && body->activeInHierarchy() && body->get<game::BOT>())
      if (auto* stats = root->get<game::Stats>()) stats->DoDamage(1e6f, 0);
  }
}

Harness::Harness(uint64_t seed, const std::filesystem::path& assetRoot)
    : Harness(seeded(seed, assetRoot)) {}

// Without a profile path the runtime keeps its profile in memory.
Harness::Harness(const HarnessConfig& config)
    : runtime_(runtimeConfig(config, clock_)),
      store_(static_cast<engine::MemoryStore&>(runtime_.store())) {}

bool Harness::load(const std::string& sceneName) {
  return runtime_.start(sceneName);
}

void Harness::step(int frames, float frameSeconds) {
  for (int i = 0; i < frames; ++i) world().frame(frameSeconds);
}

engine::Object& Harness::find(std::string_view name) {
  return *world().find(name);
}

// Without a renderer the input's screen size stands in, so positions can be worked out with no
// display.
engine::Vec2 Harness::screenSize() {
  return renderer() ? renderer()->screenSize() : input().screenSize();
}

engine::Vec2 Harness::screenPosition(std::string_view name) {
  return screenPosition(find(name));
}

// A canvas object is found through a fresh layout, at the centre of its own placed part; other
// objects are projected through the main camera. An object that cannot be placed throws, so a tap
// does not go to a made-up point.
engine::Vec2 Harness::screenPosition(const engine::Object& o) {
  const std::string name = o.name();
  const engine::Vec2 screen = screenSize();
  const bool onCanvas = o.get<engine::CanvasElement>() || o.get<engine::CanvasPart>();
  if (onCanvas) {
    const std::vector<engine::PlacedPart> parts = engine::layoutCanvases(world(), screen);
    for (const engine::PlacedPart& p : parts)
      if (&p.part->object() == &o) return p.rect.center();
    // An object with no placed part of its own, such as a container, takes the centre of the first
    // part laid out beneath it.
    for (const engine::PlacedPart& p : parts)
      if (isBelow(p.part->object(), o)) return p.rect.center();
    throw engine::MissingReference("\"" + std::string(name) + "\" is not on a live canvas");
  }
  engine::Camera* camera = engine::Camera::findMain(world());
  if (!camera)
    throw engine::MissingReference("no main camera to find \"" + std::string(name) +
                                   "\" on screen");
  return camera->worldToScreen(o.position().xy(), screen);
}

app::Route Harness::tap(std::string_view name) {
  return tapAt(screenPosition(name));
}

app::Route Harness::tap(const engine::Object& object) {
  return tapAt(screenPosition(object));
}

// Press and release are both routed before another frame is stepped. The result is the route of
// the press; that of the release is dropped.
app::Route Harness::tapAt(engine::Vec2 screen) {
  const app::Route pressed =
      app::routeEvent(runtime_, engine::translateSdlEvent(click(SDL_MOUSEBUTTONDOWN, screen)));
  app::routeEvent(runtime_, engine::translateSdlEvent(click(SDL_MOUSEBUTTONUP, screen)));
  return pressed;
}

}  // namespace support
