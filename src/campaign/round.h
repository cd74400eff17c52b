#pragma once
// A balance round: fight scenes one after another in one process from one
// fresh profile, each entered from the menu and left by its panel's MENU, as
// a player goes from fight to fight. A fault that depends on what an earlier
// scene left behind shows here and not in a fight played on its own.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace campaign {

// Writes the autoplay's summary line of each fight ("scene 5, story, ...");
// a story level is fought as that level of the story.
void playRound(uint64_t seed, int difficulty, const std::vector<std::string>& scenes,
               std::FILE* out);

}  // namespace campaign
