#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace app {

std::optional<Options> parseOptions(int argc, char** argv, int& exitCode) {
  Options o;
  CLI::App cli("Tetherfight: stick figures, tethered weapons, physics.", "tetherfight");
  cli.add_option("--scene", o.scene, "Scene to open (default: the first scene of the build)");
  cli.add_flag("--headless", o.headless, "No window and no sound device");
  cli.add_option("--seconds", o.seconds, "Stop after this many seconds of game time")
      ->check(CLI::PositiveNumber);
  cli.add_option("--frames", o.frames, "Stop after this many frames")->check(CLI::PositiveNumber);
  cli.add_option("--seed", o.seed, "Seed of the random source");
  cli.add_option("--profile", o.profile, "Profile file (default: in the user's data folder)");
  cli.add_option("--ads", o.ads, "Answer to ads: interactive, watch, skip or off")
      ->check(CLI::IsMember({"interactive", "watch", "skip", "off"}));
  cli.add_option("--screenshot", o.screenshot, "Write a PNG of the frame at --at (or the end)");
  cli.add_option("--at", o.at, "Game seconds at which to take the screenshot")
      ->check(CLI::NonNegativeNumber);
  cli.add_flag("--stats", o.stats, "Print frame-time figures at exit");
  cli.add_flag("--software", o.software, "Draw the window with the software renderer");
  int autoplay = -1;
  cli.add_option("--autoplay", autoplay, "The player's fighter plays itself at this difficulty (9)")
      ->expected(0, 1)
      ->default_str("9")
      ->check(CLI::Range(0, 10));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    exitCode = cli.exit(e);
    return std::nullopt;
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "tetherfight: %s (see --help)\n", e.what());
    exitCode = 2;
    return std::nullopt;
  }
  if (cli.count("--autoplay")) o.autoplay = autoplay < 0 ? 9 : autoplay;
  if (o.at && o.screenshot.empty()) {
    std::fprintf(stderr, "tetherfight: --at needs --screenshot\n");
    exitCode = 2;
    return std::nullopt;
  }
  return o;
}

}  // namespace app
