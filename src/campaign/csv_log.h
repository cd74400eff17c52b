#pragma once
// The campaign's table: one CSV row per fight, with a header naming the
// columns. Lists inside a cell (one entry per enemy, the visit's purchases)
// are joined with ';', so no cell holds a comma.
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "campaign/fight_run.h"
#include "game/profile/keys.h"

namespace campaign {

using Held = std::array<int, game::keys::kResources.size()>;

struct CsvRow {
  uint64_t seed = 0;
  int fight = 0;       // every fight of the campaign, counted from 1
  std::string kind;    // "story" or "side"
  int storyFight = 0;  // story fights so far, this one included
  int level = 0;       // "StoryLevel" when the fight began
  int day = 1;         // the campaign's calendar day, from 1
  const FightRecord* record = nullptr;
  Held before{}, after{};           // held when the menu visit began and when it ended
  std::vector<std::string> bought;  // what that visit bought and took
};

void writeCsvHeader(std::FILE* out);
void writeCsvRow(std::FILE* out, const CsvRow& row);

}  // namespace campaign
