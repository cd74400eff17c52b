// tetherfight: opens the window on the first scene (or --scene), runs the
// frame loop, and takes the options of a headless run.
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "app/autoplay.h"
#include "app/event_router.h"
#include "app/fight_result.h"
#include "app/frame_limiter.h"
#include "app/frame_stats.h"
#include "app/options.h"
#include "app/replay/replay_folder.h"
#include "app/replay/replay_session.h"
#include "app/replay/replay_viewer.h"
#include "app/replay/state_hash.h"
#include "app/runtime.h"
#include "app/scene_kinds.h"
#include "app/sdl_session.h"
#include "app/settings.h"
#include "app/settings_keeper.h"
#include "engine/data/asset_root.h"
#include "engine/input/key.h"
#include "engine/platform/device_events.h"
#include "engine/store/profile_path.h"
#include "game/profile/first_start.h"

namespace {

namespace fs = std::filesystem;

constexpr float kHeadlessFrame = 1.0f / 60;
constexpr double kDefaultHeadlessSeconds = 10;
constexpr double kLongestAutoplayFight = 600;  // a fight that plays itself ends by then
constexpr float kLongestFrame = 0.25f;         // a stall longer than this counts as this
constexpr double kFallbackRefreshRate = 60;    // frames a second when the display says none
constexpr const char* kMenuScene = "MainMenu";
// A window's frames last whole ticks of 1/1200 s, the rest carried into the
// next frame, so a replay keeps each frame's time in a byte or two.
constexpr double kFrameTicks = 1200;

using Clock = std::chrono::steady_clock;

int fail(const std::string& line, int status) {
  std::fprintf(stderr, "tetherfight: %s\n", line.c_str());
  return status;
}

bool hasDisplay() {
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

double secondsSince(Clock::time_point t) {
  return std::chrono::duration<double>(Clock::now() - t).count();
}

fs::path executableFolder() {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  fs::path folder(base);
  SDL_free(base);
  return folder;
}

double refreshRate(SDL_Window* window) {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
    return mode.refresh_rate;
  return kFallbackRefreshRate;
}

// Feeds one event to the window or the game; false when the window is to close.
bool handle(app::Runtime& runtime, app::SettingsKeeper& keeper, const engine::DeviceEvent& e) {
  using Kind = engine::DeviceEvent::Kind;
  // What the window showed was lost (uncovered, restored): the next frame is sent whole.
  if (e.kind == Kind::Exposed && runtime.renderer()) runtime.renderer()->invalidate();
  if (e.kind == Kind::KeyDown && e.key == engine::kKeyF11 && !e.repeat) {
    keeper.toggleFullscreen();
    return true;
  }
  return app::routeEvent(runtime, e) != app::Route::Quit;
}

// What a run starts from: the assets, the settings with the player's own
// over them, and where the profile and the player's settings are kept.
struct Start {
  fs::path assets;
  app::Settings settings;
  engine::AdPolicy ads = engine::AdPolicy::Watch;  // --ads, else the settings' own
  std::string profile;                             // empty: in memory
  fs::path userSettings;                           // empty: none (a profile in memory keeps none)
};

app::RuntimeConfig runtimeConfig(const app::Options& options, const Start& start) {
  app::RuntimeConfig config;
  config.assets = start.assets;
  config.seed =
      options.seed ? options.seed : static_cast<uint64_t>(Clock::now().time_since_epoch().count());
  config.profilePath = start.profile;
  // A headless run watches every ad unless --ads says otherwise.
  config.ads = options.ads.empty() && options.headless ? engine::AdPolicy::Watch : start.ads;
  config.adServiceObject = start.settings.adServiceObject;
  config.language = start.settings.language;
  config.interfaceScale = start.settings.interfaceScale;
  config.interstitialEverySeconds = start.settings.interstitialEverySeconds;
  config.settings = {{"socialPage", start.settings.socialPage},
                     {"palette", start.settings.palette},
                     {"reachabilityAddress", start.settings.reachabilityAddress}};
  config.checkInternet = start.settings.checkInternet && !options.headless;
  config.echoLog = true;
  config.verboseLog = options.verbose;
  config.width = start.settings.windowWidth;
  config.height = start.settings.windowHeight;
  app::RecorderConfig record;
  if (!start.profile.empty()) record.folder = app::replayFolderFor(start.profile);
  record.file = options.record;
  record.autoplay = options.autoplay;
  config.record = record;
  return config;
}

// A fight of the player page watched in the menu's window, in a runtime of its
// own (silent, drawing with the menu's renderer); false when the window closed.
bool watchFromMenu(app::Runtime& menu, const app::Options& options, const Start& start,
                   const std::string& file, engine::DeviceEvents& events) {
  app::Replay replay;
  try {
    replay = app::readReplayFile(file);
  } catch (const app::ReplayError& e) {
    menu.log().error(e.what());
    return true;
  }
  app::RuntimeConfig config = runtimeConfig(options, start);
  config.display = app::RuntimeConfig::Display::Window;
  config.renderer = menu.renderer();
  app::ReplaySession session(replay, config);
  if (!session.start()) return true;
  return app::watchReplay(session, events);
}

// Runs frames until the run's limit, the window closing or the end of an
// autoplayed fight; the exit status (1 when the screenshot was not written).
int play(app::Runtime& runtime, SDL_Window* window, engine::DeviceEvents& events,
         app::SettingsKeeper& keeper, const app::Options& options, const Start& start) {
  std::optional<app::Autoplay> autoplay;
  if (options.autoplay) autoplay.emplace(runtime, *options.autoplay);
  // Frames keep the display's pace: a software window has no vsync to wait
  // for, and a frame that changed nothing presents nothing to wait on.
  std::optional<app::FrameLimiter> limiter;
  if (window) limiter.emplace(refreshRate(window));
  engine::RenderModule* render = runtime.renderModule();
  const bool wantShot = !options.screenshot.empty() && render;
  app::FrameStats simulation;  // the frame without its drawing
  app::FrameStats drawing;     // drawn frames only, draw calls and present together
  app::FrameStats present;     // the present's part of them
  double elapsed = 0;
  long frames = 0;
  const double limit = options.seconds                       ? *options.seconds
                       : autoplay && options.headless        ? kLongestAutoplayFight
                       : options.headless && !options.frames ? kDefaultHeadlessSeconds
                                                             : 1e30;
  bool shotTaken = false;
  auto last = Clock::now();
  double unticked = 0;  // s of real time not yet given to a frame
  bool running = true;
  while (running) {
    float dt = kHeadlessFrame;
    if (window) {
      engine::DeviceEvent e;
      while (events.poll(e)) running = running && handle(runtime, keeper, e);
      auto now = Clock::now();
      unticked +=
          std::min<double>(kLongestFrame, std::chrono::duration<double>(now - last).count());
      last = now;
      const double ticks = std::floor(unticked * kFrameTicks);
      unticked -= ticks / kFrameTicks;
      dt = static_cast<float>(ticks) / static_cast<float>(kFrameTicks);
    }
    bool finalFrame = elapsed + dt >= limit || (options.frames && frames + 1 >= *options.frames);
    if (wantShot && !shotTaken && (options.at ? elapsed + dt >= *options.at : finalFrame)) {
      render->requestScreenshot(options.screenshot);
      shotTaken = true;
    }
    auto started = Clock::now();
    runtime.world().frame(dt);
    const double frameSeconds = secondsSince(started);
    if (render) {
      simulation.add(frameSeconds - render->outputSeconds());
      if (render->drawSeconds() > 0) {
        drawing.add(render->drawSeconds());
        present.add(render->presentSeconds());
      }
    } else {
      simulation.add(frameSeconds);
    }
    keeper.afterFrame();
    if (runtime.platform().quitRequested()) finalFrame = true;
    elapsed += dt;
    ++frames;
    if (const std::string watch = runtime.platform().takeWatchRequest(); !watch.empty() && window) {
      running = watchFromMenu(runtime, options, start, watch, events) && running;
      last = Clock::now();
    }
    if (autoplay) {
      autoplay->afterFrame();
      if (autoplay->finished()) finalFrame = true;
    }
    if (finalFrame || !running) running = false;
    if (limiter && running && (options.software || !render || !render->renderer().changed()))
      limiter->sleep();
  }
  int status = 0;
  if (wantShot && !shotTaken && options.at) {
    std::fprintf(stderr, "tetherfight: the run ended at %.2f s, before --at %.2f: no screenshot\n",
                 elapsed, *options.at);
    status = 1;
  } else if (wantShot && !shotTaken) {
    // The run ended before its last planned frame (an autoplayed fight was
    // decided, the window closed): the screenshot is of the world as it ended.
    render->requestScreenshot(options.screenshot);
    render->endFrame(runtime.world());
  }
  if (wantShot && render->screenshotState() != engine::RenderModule::Shot::Written) status = 1;
  app::Recorder* recorder = runtime.recorder();
  if (recorder) recorder->finish();
  if (options.stats) {
    if (autoplay) std::printf("%s\n", autoplay->summary().c_str());
    if (recorder && recorder->last() && recorder->last()->endState)
      std::printf("end state: %s\n", app::hashText(*recorder->last()->endState).c_str());
    std::printf("simulation: %s\n", simulation.summary().c_str());
    std::printf("drawing: %s\n", drawing.summary().c_str());
    std::printf("of which present: %s\n", present.summary().c_str());
  }
  return status;
}

// A run in a window draws into it, with the renderer asked for, and sounds.
void drawInto(app::RuntimeConfig& config, SDL_Window* window, const app::Options& options) {
  config.display = app::RuntimeConfig::Display::Window;
  config.window = window;
  config.softwareRenderer = options.software;
  config.sound = true;
}

// Builds the runtime on the scene and plays it; 2 when the scene is unknown or
// does not load.
int runScene(const app::Options& options, const Start& start, app::SdlSession& sdl) {
  SDL_Window* window = sdl.window();
  app::RuntimeConfig config = runtimeConfig(options, start);
  if (window) {
    drawInto(config, window, options);
  } else if (!options.screenshot.empty()) {
    config.display = app::RuntimeConfig::Display::Offscreen;
  }
  app::Runtime runtime(config);
  app::SettingsKeeper keeper(runtime, window, start.settings, start.userSettings);
  const std::string scene = options.scene.empty() ? runtime.catalog().first() : options.scene;
  if (!runtime.catalog().contains(scene)) return fail("unknown scene \"" + scene + "\"", 2);
  // The menu runs the first start itself (with its hint and its marker); a
  // fight opened directly runs it here.
  if (scene != kMenuScene) game::ensureFirstStart(runtime.store(), runtime.world().random());
  if (options.autoplay) app::Autoplay::enterStoryLevel(runtime.store(), scene);
  if (!runtime.start(scene)) return 2;
  if (runtime.renderModule() && options.headless) runtime.renderModule()->setDrawing(false);
  const int status = play(runtime, window, sdl.events(), keeper, options, start);
  keeper.atExit(sdl);
  return status;
}

// Plays a replay (read and checked before the window opened) headless, or
// in the window for the player to watch.
int runReplay(const app::Options& options, const Start& start, app::SdlSession& sdl,
              const app::Replay& replay) {
  SDL_Window* window = sdl.window();
  app::RuntimeConfig config = runtimeConfig(options, start);
  if (window) drawInto(config, window, options);
  app::ReplaySession session(replay, config);
  if (!session.start()) return 2;
  if (window)
    app::watchReplay(session, sdl.events());
  else
    session.playToEnd();
  if (options.stats) {
    const app::Player& player = session.player();
    std::printf("replay: scene %s, %s, %.1f s, %zu frames, %d step failures\n",
                replay.scene.c_str(), app::fightResult(session.runtime().world()).c_str(),
                replay.length, player.framesPlayed(), session.runtime().world().totalFailures());
    if (player.endState())
      std::printf("end state: %s\n", app::hashText(*player.endState()).c_str());
    if (player.divergedAt())
      std::printf("replay: differs from the recording after frame %zu\n", *player.divergedAt());
  }
  return 0;
}

// Reads and checks a --replay file before anything opens; nullopt with the
// exit status when it cannot be played.
std::optional<app::Replay> loadReplay(const app::Options& options, const Start& start,
                                      int& status) {
  try {
    app::Replay replay = app::readReplayFile(options.replay);
    if (!engine::SceneCatalog(start.assets).contains(replay.scene)) {
      status = fail(
          options.replay + " names the scene \"" + replay.scene + "\", which this build lacks", 2);
      return std::nullopt;
    }
    return replay;
  } catch (const app::ReplayError& e) {
    status = fail(e.what(), 2);
    return std::nullopt;
  }
}

// A replay's window: its size and full screen, kept for the next start when
// they changed (a fight of its own keeps them through its SettingsKeeper).
void keepWindow(const app::SdlSession& sdl, const Start& start) {
  if (start.userSettings.empty()) return;
  app::Settings now = start.settings;
  sdl.rememberWindow(now);
  if (now.windowWidth == start.settings.windowWidth &&
      now.windowHeight == start.settings.windowHeight &&
      now.fullscreen == start.settings.fullscreen)
    return;
  std::string error;
  if (!app::saveUserSettings(now, start.userSettings, error)) fail(error, 0);
}

// The assets, the settings and the paths; nullopt with the exit status in
// status when the run cannot start.
std::optional<Start> prepare(const app::Options& options, int& status) {
  Start start;
  const fs::path folder = executableFolder();
  const std::optional<fs::path> assets = engine::findAssetRoot(folder);
  if (!assets) {
    status = fail("cannot find the game's assets (scenes/scenes.json) in " +
                      (folder / "assets").string() + ", " +
                      (folder / ".." / "share" / "tetherfight").string() + " or " +
                      (folder / ".." / "share" / "games" / "tetherfight").string(),
                  1);
    return std::nullopt;
  }
  start.assets = *assets;
  try {
    start.settings = app::loadSettings(start.assets / "settings.json");
    start.ads = engine::parseAdPolicy(!options.ads.empty() ? options.ads : start.settings.ads);
  } catch (const std::exception& e) {
    status = fail(e.what(), 2);
    return std::nullopt;
  }
  start.profile = options.profile;
  if (start.profile.empty() && !options.headless) start.profile = engine::defaultProfilePath();
  if (!start.profile.empty()) {
    start.userSettings = app::userSettingsPath(start.profile);
    const std::string problem = app::applyUserSettings(start.settings, start.userSettings);
    if (!problem.empty()) fail(problem, 0);
  }
  return start;
}

int run(const app::Options& options) {
  int status = 0;
  std::optional<Start> start = prepare(options, status);
  if (!start) return status;
  if (options.listScenes) {
    engine::SceneCatalog catalog(start->assets);
    std::printf("%s", app::sceneListing(catalog.names()).c_str());
    return 0;
  }
  std::optional<app::Replay> replay;
  if (!options.replay.empty() && !(replay = loadReplay(options, *start, status))) return status;
  if (!options.headless && !hasDisplay())
    return fail("no display: run with --headless, or under xvfb-run", 2);

  app::SdlSession sdl;
  if (options.headless) {
    sdl.openHeadless();
  } else {
    std::string error;
    const std::string config = engine::userConfigFolder();
    const std::string mappings = config.empty() ? "" : config + "/gamecontrollerdb.txt";
    if (!sdl.openWindow(start->settings, mappings, error)) return fail(error, 2);
  }
  if (!replay) return runScene(options, *start, sdl);
  status = runReplay(options, *start, sdl, *replay);
  keepWindow(sdl, *start);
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
