// campaign: one simulated player's story campaign from a fresh profile,
// fighting with the autoplay pilot and taking and spending between fights
// through the menu. tools/campaign runs it for several seeds and prints the
// tables (and draws the plots) from its rows.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "campaign/campaign.h"
#include "campaign/round.h"

// Parses the options into a config whose initial values double as the defaults shown in the help,
// then plays either a round of scenes or a whole campaign. Returns 1 when the CSV file cannot be
// opened or the campaign throws.
int main(int argc, char** argv) {
  campaign::CampaignConfig config;
  bool quiet = false;
  std::string csvPath;
  CLI::App cli{"A simulated player's story campaign, one line per fight"};
  cli.add_option("--seed", config.seed, "seed of the random source")->capture_default_str();
  cli.add_option("--difficulty", config.difficulty, "the pilot's difficulty, 0..10")
      ->check(CLI::Range(0, 10))
      ->capture_default_str();
  cli.add_option("--levels", config.lastLevel, "stop once this story level is won")
      ->check(CLI::Range(1, 1000))
      ->capture_default_str();
  cli.add_option("--fights", config.mostFights, "stop after this many story fights")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  cli.add_option("--day-every", config.dayEvery,
                 "a new calendar day every this many story fights (0: one day)")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();
  // The transformer turns the word into the bool and rejects other words. The help's default is
  // spelled out as "watch" and has to agree with the config's true.
  const std::map<std::string, bool> adChoices{{"watch", true}, {"decline", false}};
  cli.add_option("--ads", config.watchAds, "watch or decline every video")
      ->transform(CLI::CheckedTransformer(adChoices))
      ->default_str("watch");
  cli.add_option("--csv", csvPath, "also write one CSV row per fight to this file");
  cli.add_option("--assets", config.assets, "play these assets (a copy taken before a change)")
      ->check(CLI::ExistingDirectory)
      ->capture_default_str();
  cli.add_flag("--quiet", quiet, "no progress line");
  std::vector<std::string> round;
  cli.add_option("--round", round,
                 "instead of a campaign: these fight scenes in turn, each entered from the menu");
  // The macro returns from main by itself on a bad option or a help request.
  CLI11_PARSE(cli, argc, argv);
  // A round uses just the seed and the difficulty; the campaign's limits and the CSV path have no
  // effect on it.
  if (!round.empty()) {
    campaign::playRound(config.seed, config.difficulty, round, stdout);
    return 0;
  }
  // Closes the file on every way out of main; the deleter is not called while the pointer is null.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> csv(nullptr, std::fclose);
  if (!csvPath.empty()) {
    // Opened before the first fight, so a bad path fails at once; an existing file is emptied.
    csv.reset(std::fopen(csvPath.c_str(), "w"));
    if (!csv) {
      std::fprintf(stderr, "campaign: cannot write \"%s\"\n", csvPath.c_str());
      return 1;
    }
  }
  try {
    // Progress goes to stderr, which keeps redirected fight lines free of it.
    campaign::playCampaign(config, stdout, quiet ? nullptr : stderr, csv.get());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "campaign: %s\n", e.what());
    return 1;
  }
  return 0;
}
