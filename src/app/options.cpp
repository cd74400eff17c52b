/*
 * Reads the command line into an Options value. Each option is bound to a field of one local
 * Options, so the CLI11 parse fills it in directly, and the validators refuse bad text before it
 * is converted. Rules that span several options stand apart from the validators: --replay's
 * exclusions are set up before the parse, and --at's need of a screenshot is tested after it. A
 * run that should stop, for help, version or an error, comes back as nullopt with exitCode set.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace app {

namespace {

// CLI11's own checks let "nan" and "inf" through and print their bounds with
// 300 digits; these say what is wanted in words.
CLI::Validator positiveSeconds(bool zeroAllowed) {
  // CLI11 takes an empty string as success and other text as the error message. The lambda holds
  // zeroAllowed by value, since it runs after this function has returned.
  return CLI::Validator(
      [zeroAllowed](std::string& text) -> std::string {
        double value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops at the first character it cannot use, so the end must be checked too:
        // "5s" reads as 5, stops at the s and is refused.
        const bool number = ec == std::errc() && end == text.data() + text.size();
        if (number && std::isfinite(value) && (value > 0 || (zeroAllowed && value == 0))) return {};
        return "\"" + text + "\" is not a number of seconds " +
               (zeroAllowed ? "from 0 up" : "above 0");
      },
      zeroAllowed ? "SECONDS >= 0" : "SECONDS > 0");
}

template <typename Int>
CLI::Validator wholeNumber(Int lowest, Int highest) {
  const std::string range = std::to_string(lowest) + " to " + std::to_string(highest);
  return CLI::Validator(
      [lowest, highest, range](std::string& text) -> std::string {
        Int value = 0;
        // from_chars reports overflow in ec and finds no number in "-1" when Int is unsigned;
        // "1.5" stops at the point and fails the end test.
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec == std::errc() && end == text.data() + text.size() && value >= lowest &&
            value <= highest)
          return {};
        return "\"" + text + "\" is not a whole number from " + range;
      },
      range);
}

// An empty --scene would quietly open the default scene.
CLI::Validator sceneName() {
  return CLI::Validator(
      [](std::string& text) { return text.empty() ? std::string("needs a scene name") : ""; },
      "NAME");
}

}  // namespace

std::optional<Options> parseOptions(int argc, char** argv, int& exitCode) {
  Options o;
  CLI::App cli("Tetherfight: stick figures, tethered weapons, physics.", "tetherfight");
  cli.add_option("--scene", o.scene, "Scene to open (default: the first scene of the build)")
      ->check(sceneName());
  cli.add_flag("--headless", o.headless, "No window and no sound device");
  cli.set_version_flag("--version", std::string("tetherfight ") + TF_VERSION, "Print the version");
  cli.add_flag("--list-scenes", o.listScenes, "Print the build's scenes by kind");
  cli.add_option("--seconds", o.seconds,
                 "Stop after this many seconds of frame time (headless: 1/60 s a frame)")
      ->check(positiveSeconds(false));
  cli.add_option("--frames", o.frames, "Stop after this many frames")
      ->check(wholeNumber<long>(1, std::numeric_limits<long>::max()));
  cli.add_option("--seed", o.seed, "Seed of the random source")
      ->check(wholeNumber<unsigned long long>(0, std::numeric_limits<unsigned long long>::max()));
  cli.add_option("--profile", o.profile, "Profile file (default: in the user's data folder)");
  cli.add_option("--ads", o.ads, "Answer to ads: desktop, interactive, watch, skip or off")
      ->check(CLI::IsMember({"desktop", "interactive", "watch", "skip", "off"}));
  cli.add_option("--screenshot", o.screenshot, "Write a PNG of the frame at --at (or the end)");
  cli.add_option("--at", o.at, "Seconds of frame time at which to take the screenshot")
      ->check(positiveSeconds(true));
  cli.add_flag("--stats", o.stats, "Print frame-time figures at exit");
  cli.add_flag("--software", o.software, "Draw the window with the software renderer");
  cli.add_flag("--verbose", o.verbose, "Echo debug lines too: step failures, misses");
  cli.add_option("--record", o.record,
                 "Also write the replay of the run's last fight to this file");
  CLI::Option* replay =
      cli.add_option("--replay", o.replay, "Play a replay file (in a window, or --headless)");
  // -1 lies outside the 0 to 10 that the check lets through, so it can only mean that no value was
  // stored.
  int autoplay = -1;
  cli.add_option("--autoplay", autoplay, "The player's fighter plays itself at this difficulty (9)")
      ->expected(0, 1)
      ->default_str("9")
      ->check(wholeNumber(0, 10));
  // A replay brings its own scene, seed, profile and pilot.
  for (const char* own : {"--scene", "--record", "--autoplay", "--seed"}) replay->excludes(own);
  // CLI11's help and version calls are ParseErrors too, so their handlers must stand before the
  // general one, or --help would end as an error with status 2.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForVersion& e) {
    exitCode = cli.exit(e);
    return std::nullopt;
  } catch (const CLI::CallForHelp& e) {
    exitCode = cli.exit(e);
    return std::nullopt;
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "tetherfight: %s (see --help)\n", e.what());
    exitCode = 2;
    return std::nullopt;
  }
  // A bare --autoplay gives 9, while --autoplay 0 stays 0. Without the option, o.autoplay stays
  // empty.
  if (cli.count("--autoplay")) o.autoplay = autoplay < 0 ? 9 : autoplay;
  // This tests whether --at was given, not its value, so --at 0 needs a screenshot too.
  if (o.at && o.screenshot.empty()) {
    std::fprintf(stderr, "tetherfight: --at needs --screenshot\n");
    exitCode = 2;
    return std::nullopt;
  }
  return o;
}

}  // namespace app
