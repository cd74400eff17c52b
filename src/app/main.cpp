// tetherfight: opens the window on the first scene (or --scene), runs the
// frame loop, and takes the options of a headless run.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/autoplay.h"
#include "app/event_router.h"
#include "app/frame_stats.h"
#include "app/options.h"
#include "app/runtime.h"
#include "app/settings.h"
#include "engine/store/profile_path.h"
#include "game/profile/first_start.h"

namespace {

constexpr float kHeadlessFrame = 1.0f / 60;
constexpr double kDefaultHeadlessSeconds = 10;
constexpr double kLongestAutoplayFight = 600;  // a fight that plays itself ends by then
constexpr float kLongestFrame = 0.25f;         // a stall longer than this counts as this
constexpr const char* kMenuScene = "MainMenu";

bool hasDisplay() {
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point t) {
  return std::chrono::duration<double>(Clock::now() - t).count();
}

// Feeds one SDL event to the window or the game; false when the window is to close.
bool handle(app::Runtime& runtime, SDL_Window* window, const SDL_Event& e) {
  if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_F11 && !e.key.repeat) {
    bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    return true;
  }
  return app::routeEvent(runtime, e) != app::Route::Quit;
}

int run(const app::Options& options) {
  app::Settings settings;
  try {
    settings = app::loadSettings(std::filesystem::path(TF_ASSET_DIR) / "settings.json");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tetherfight: %s\n", e.what());
    return 2;
  }
  if (!options.headless && !hasDisplay()) {
    std::fprintf(stderr, "no display: run with --headless, or under xvfb-run\n");
    return 2;
  }

  app::RuntimeConfig config;
  config.seed =
      options.seed ? options.seed : static_cast<uint64_t>(Clock::now().time_since_epoch().count());
  config.profilePath = options.profile;
  if (config.profilePath.empty() && !options.headless)
    config.profilePath = engine::defaultProfilePath();
  try {
    config.ads = engine::parseAdPolicy(!options.ads.empty() ? options.ads
                                       : options.headless   ? "watch"
                                                            : settings.ads);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tetherfight: %s\n", e.what());
    return 2;
  }
  config.adServiceObject = settings.adServiceObject;
  config.interstitialEverySeconds = settings.interstitialEverySeconds;
  config.settings = {{"socialPage", settings.socialPage},
                     {"reachabilityAddress", settings.reachabilityAddress}};
  config.checkInternet = settings.checkInternet && !options.headless;
  config.echoLog = true;
  config.verboseLog = options.verbose;

  SDL_Window* window = nullptr;
  if (options.headless) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (!options.screenshot.empty()) config.display = app::RuntimeConfig::Display::Offscreen;
    config.width = settings.windowWidth;
    config.height = settings.windowHeight;
  } else {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
      std::fprintf(stderr, "no display: run with --headless, or under xvfb-run (%s)\n",
                   SDL_GetError());
      return 2;
    }
    window = SDL_CreateWindow("Tetherfight", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              settings.windowWidth, settings.windowHeight,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
      std::fprintf(stderr, "tetherfight: cannot open a window: %s\n", SDL_GetError());
      return 2;
    }
    config.display = app::RuntimeConfig::Display::Window;
    config.window = window;
    config.softwareRenderer = options.software;
    config.sound = true;
  }

  int status = 0;
  {
    app::Runtime runtime(config);
    const std::string scene = options.scene.empty() ? runtime.catalog().first() : options.scene;
    if (!runtime.catalog().contains(scene)) {
      std::fprintf(stderr, "tetherfight: unknown scene \"%s\"\n", scene.c_str());
      return 2;
    }
    // The menu runs the first start itself (with its hint and its marker); a
    // fight opened directly runs it here.
    if (scene != kMenuScene) game::ensureFirstStart(runtime.store(), runtime.world().random());
    if (options.autoplay) app::Autoplay::enterStoryLevel(runtime.store(), scene);
    if (!runtime.start(scene)) return 2;
    if (runtime.renderModule() && options.headless) runtime.renderModule()->setDrawing(false);

    std::optional<app::Autoplay> autoplay;
    if (options.autoplay) autoplay.emplace(runtime, *options.autoplay);
    app::FrameStats simulation;  // the frame without its drawing
    app::FrameStats drawing;     // drawn frames only
    double elapsed = 0;
    long frames = 0;
    const double limit = options.seconds                       ? *options.seconds
                         : autoplay && options.headless        ? kLongestAutoplayFight
                         : options.headless && !options.frames ? kDefaultHeadlessSeconds
                                                               : 1e30;
    bool shotTaken = false;
    auto last = Clock::now();
    bool running = true;
    while (running) {
      float dt = kHeadlessFrame;
      if (window) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) running = running && handle(runtime, window, e);
        auto now = Clock::now();
        dt = std::min(kLongestFrame,
                      static_cast<float>(std::chrono::duration<double>(now - last).count()));
        last = now;
      }
      bool finalFrame = elapsed + dt >= limit || (options.frames && frames + 1 >= *options.frames);
      if (!options.screenshot.empty() && !shotTaken && runtime.renderModule() &&
          (finalFrame || (options.at && elapsed + dt >= *options.at))) {
        runtime.renderModule()->requestScreenshot(options.screenshot);
        shotTaken = true;
      }
      auto started = Clock::now();
      runtime.world().frame(dt);
      const double frameSeconds = secondsSince(started);
      if (const engine::RenderModule* r = runtime.renderModule()) {
        simulation.add(frameSeconds - r->outputSeconds());
        if (r->drawSeconds() > 0) drawing.add(r->drawSeconds());
      } else {
        simulation.add(frameSeconds);
      }
      elapsed += dt;
      ++frames;
      if (autoplay) {
        autoplay->afterFrame();
        if (autoplay->finished()) finalFrame = true;
      }
      if (finalFrame) running = false;
    }
    if (shotTaken &&
        runtime.renderModule()->screenshotState() != engine::RenderModule::Shot::Written)
      status = 1;
    if (options.stats) {
      if (autoplay) std::printf("%s\n", autoplay->summary().c_str());
      std::printf("simulation: %s\n", simulation.summary().c_str());
      std::printf("drawing: %s\n", drawing.summary().c_str());
    }
  }
  if (window) SDL_DestroyWindow(window);
  SDL_Quit();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  int exitCode = 0;
  auto options = app::parseOptions(argc, argv, exitCode);
  if (!options) return exitCode;
  try {
    return run(*options);
  } catch (const std::exception& e) {
    // Our own data failed to load (art, sounds, settings): say what and where.
    std::fprintf(stderr, "tetherfight: %s\n", e.what());
    return 1;
  }
}
