// screenshots: the pictures a software centre shows, drawn by the game
// itself headless at 1280x720 — the menu, a fight, the shop and the skins —
// as PNGs into one folder. tools/make-screenshots runs it into dist/screenshots.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "app/autoplay.h"
#include "app/runtime.h"
#include "campaign/tap.h"
#include "engine/render/render_module.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// Draws the next frame into dir/name.png; false when it was not written.
bool shoot(app::Runtime& runtime, const std::filesystem::path& dir, const char* name) {
  engine::RenderModule& render = *runtime.renderModule();
  render.requestScreenshot((dir / (std::string(name) + ".png")).string());
  runtime.world().frame(kFrame);
  if (render.screenshotState() == engine::RenderModule::Shot::Written) return true;
  std::fprintf(stderr, "screenshots: %s.png was not written\n", name);
  return false;
}

void run(app::Runtime& runtime, float seconds) {
  for (float t = 0; t < seconds; t += kFrame) runtime.world().frame(kFrame);
}

// Closes whatever window a fresh profile's first visit opens (the daily
// reward, a lesson's prompt), so the page itself is in view.
void clearWindows(app::Runtime& runtime) {
  for (const char* name : {"b_getRewards", "b_destroyParent"}) campaign::tapNamed(runtime, name);
}

}  // namespace

int main(int argc, char** argv) {
  std::string out = "dist/screenshots";
  std::string assets;
  CLI::App cli{"Draws the menu, a fight, the shop and the skins at 1280x720 into a folder"};
  cli.add_option("--out", out, "the folder the PNGs go to")->capture_default_str();
  cli.add_option("--assets", assets, "the asset folder")->required();
  CLI11_PARSE(cli, argc, argv);
  try {
    std::filesystem::create_directories(out);
    app::RuntimeConfig config;
    config.display = app::RuntimeConfig::Display::Offscreen;
    config.width = 1280;
    config.height = 720;
    config.seed = 1;
    config.assets = assets;
    config.language = "en";  // the metadata's captions are English
    app::Runtime runtime(config);
    bool ok = true;

    // A fight first: level 1's lesson answered by the pilot, a few seconds in.
    if (!runtime.start("1")) return 1;
    {
      app::Autoplay pilot(runtime, 9);
      for (float t = 0; t < 14 && !pilot.finished(); t += kFrame) {
        runtime.world().frame(kFrame);
        pilot.afterFrame();
      }
    }
    ok &= shoot(runtime, out, "fight");

    if (!runtime.start("MainMenu")) return 1;
    run(runtime, 1);
    clearWindows(runtime);
    run(runtime, 1);
    ok &= shoot(runtime, out, "menu");
    campaign::tapNamed(runtime, "b_shop");
    run(runtime, 1);
    ok &= shoot(runtime, out, "shop");
    campaign::tapNamed(runtime, "b_items");
    campaign::tapNamed(runtime, "b_skin");
    run(runtime, 1);
    ok &= shoot(runtime, out, "skins");
    return ok ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "screenshots: %s\n", e.what());
    return 1;
  }
}
