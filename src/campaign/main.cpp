// campaign: one simulated player's story campaign from a fresh profile,
// fighting with the autoplay pilot and spending between fights through the
// menu. tools/campaign runs it for several seeds and prints the tables.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>

#include "campaign/campaign.h"

int main(int argc, char** argv) {
  campaign::CampaignConfig config;
  bool quiet = false;
  CLI::App cli{"A simulated player's story campaign, one line per fight"};
  cli.add_option("--seed", config.seed, "seed of the random source")->capture_default_str();
  cli.add_option("--difficulty", config.difficulty, "the pilot's difficulty, 0..10")
      ->check(CLI::Range(0, 10))
      ->capture_default_str();
  cli.add_option("--levels", config.lastLevel, "stop once this story level is won")
      ->check(CLI::Range(1, 24))
      ->capture_default_str();
  cli.add_option("--fights", config.mostFights, "stop after this many fights")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  cli.add_flag("--quiet", quiet, "no progress line");
  CLI11_PARSE(cli, argc, argv);
  try {
    campaign::playCampaign(config, stdout, quiet ? nullptr : stderr);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "campaign: %s\n", e.what());
    return 1;
  }
  return 0;
}
