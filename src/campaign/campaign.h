#pragma once
// One simulated player's campaign from a fresh profile: the menu (where
// MenuSpender spends), then the story level the profile holds, fought by the
// autoplay pilot; again until the last level is won or the story fights run
// out. From the tenth story victory on, every story victory is followed by a
// side fight (SideFights). Every fight is one line on the output, every
// visit's spending is counted.
#include <cstdint>
#include <cstdio>

namespace campaign {

struct CampaignConfig {
  uint64_t seed = 1;
  int difficulty = 5;
  int lastLevel = 24;    // the campaign ends when this story level is won
  int mostFights = 400;  // story fights
};

// Plays the campaign, writing one line per fight to `out` and a progress line
// to `progress`; returns the number of story fights played.
int playCampaign(const CampaignConfig& config, std::FILE* out, std::FILE* progress);

}  // namespace campaign
