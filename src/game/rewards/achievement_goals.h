#pragma once
// The twelve goals of the achievements page: six for the story, six for the
// best survival run, each paying gold and gems once.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine/core/store.h"
#include "game/profile/keys.h"

namespace game {

struct AchievementGoal {
  std::string_view counter;  // "StoryLevel" (the next level to play) or "SurvDeath"
  int atLeast;
  int gold, gems;
};

// By number less one: entry 0 is "ach1". "StoryLevel" 21 means 20 levels won.
inline constexpr std::array<AchievementGoal, keys::kAchievementCount> kAchievementGoals = {{
    {keys::kStoryLevel, 21, 5000, 20},
    {keys::kStoryLevel, 36, 10000, 30},
    {keys::kStoryLevel, 51, 20000, 40},
    {keys::kStoryLevel, 66, 34000, 55},
    {keys::kStoryLevel, 81, 50000, 75},
    {keys::kStoryLevel, 101, 100000, 100},
    {keys::kSurvDeath, 5, 3000, 10},
    {keys::kSurvDeath, 10, 6000, 15},
    {keys::kSurvDeath, 15, 10000, 20},
    {keys::kSurvDeath, 20, 15000, 30},
    {keys::kSurvDeath, 25, 30000, 50},
    {keys::kSurvDeath, 35, 50000, 70},
}};

// The goal of a row's key; MissingReference for a key that has none.
const AchievementGoal& achievementGoal(std::string_view key);
// Whether the profile has reached it. "StoryLevel" is text: one that is not
// a number ends the step (ParseFailure).
bool goalReached(const engine::Store& store, const AchievementGoal& goal);
// How far the profile has come, as the row shows it: "7/20" for seven story
// levels won of twenty (the next level to play, less one), "3/5" kills; never
// past the goal. The same ParseFailure as goalReached.
std::string goalProgress(const engine::Store& store, const AchievementGoal& goal);

}  // namespace game
