#pragma once
// One simulated player's campaign from a fresh profile: the menu (where
// MenuSpender takes and spends), then the story level the profile holds,
// entered by the play page's PLAY and fought by the autoplay pilot; again
// until the last level is won or the story fights run out. From the tenth
// story victory on, every story victory is followed by a side fight
// (SideFights). The campaign keeps its own calendar: a new day begins every
// dayEvery story fights, so the daily rewards come back. Every fight is one
// line on the output and, when asked, one CSV row.
#include <cstdint>
#include <cstdio>
#include <string>

namespace campaign {

struct CampaignConfig {
  uint64_t seed = 1;
  int difficulty = 5;
  int lastLevel = 24;    // the campaign ends when this story level is won
  int mostFights = 400;  // story fights
  int dayEvery = 0;      // story fights per calendar day; 0: the campaign is one day
  bool watchAds = true;  // false: the player declines every video
  std::string assets = CAMPAIGN_ASSETS;  // the asset folder the game plays
};

// Plays the campaign, writing one line per fight to `out`, a row per fight to
// `csv` (with its header) when given, and a progress line to `progress`;
// returns the number of story fights played.
int playCampaign(const CampaignConfig& config, std::FILE* out, std::FILE* progress,
                 std::FILE* csv = nullptr);

}  // namespace campaign
