/*
 * Maps an achievement key to its goal and compares the stored counter with the goal's threshold.
 */
#include "game/rewards/achievement_goals.h"

#include <string>

#include "engine/core/errors.h"
#include "engine/core/parse.h"
#include "game/profile/keys.h"

namespace game {

const AchievementGoal& achievementGoal(std::string_view key) {
  // Keys count from 1 and the table from 0, so "ach7" gives entry 6; "ach0" or "" matches nothing
  // and throws.
  for (int n = 1; n <= keys::kAchievementCount; ++n)
    if (keys::achievementKey(n) == key) return kAchievementGoals[static_cast<size_t>(n - 1)];
  throw engine::MissingReference("no achievement \"" + std::string(key) + "\"");
}

bool goalReached(const engine::Store& store, const AchievementGoal& goal) {
  const int value = goal.counter == keys::kStoryLevel
                        ? engine::parseInt(store.getString(keys::kStoryLevel))
                        : store.getInt(goal.counter);
  return value >= goal.atLeast;
}

}  // namespace game
