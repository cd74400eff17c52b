/*
 * Measures a profile against the achievement table. A row's key selects its goal, and both the
 * reached test and the progress text read the counter through counted, so the text shows a full
 * count exactly when the goal is reached.
 */
#include "game/rewards/achievement_goals.h"

#include <algorithm>
#include <string>

#include "engine/core/errors.h"
#include "engine/core/parse.h"
#include "game/profile/keys.h"

namespace game {

const AchievementGoal& achievementGoal(std::string_view key) {
  // Numbers start at 1 and entries at 0: "ach3" matches at n = 3 and returns entry 2.
  for (int n = 1; n <= keys::kAchievementCount; ++n)
    if (keys::achievementKey(n) == key) return kAchievementGoals[static_cast<size_t>(n - 1)];
  throw engine::MissingReference("no achievement \"" + std::string(key) + "\"");
}

namespace {
int counted(const engine::Store& store, const AchievementGoal& goal) {
  // The story level is stored as text and has to be parsed; the kill count is stored as an
  // integer.
  return goal.counter == keys::kStoryLevel ? engine::parseInt(store.getString(keys::kStoryLevel))
                                           : store.getInt(goal.counter);
}
}  // namespace

bool goalReached(const engine::Store& store, const AchievementGoal& goal) {
  return counted(store, goal) >= goal.atLeast;
}

std::string goalProgress(const engine::Store& store, const AchievementGoal& goal) {
  // "StoryLevel" is the next level to play: one more than the levels won.
  const int less = goal.counter == keys::kStoryLevel ? 1 : 0;
  // With atLeast 21 the target is 20: a stored level of "36" gives 35, held to "20/20", and "0"
  // gives -1, raised to "0/20".
  const int target = goal.atLeast - less;
  // Worked out wide: an edited counter may sit at INT_MIN.
  const int done = static_cast<int>(std::clamp(static_cast<long long>(counted(store, goal)) - less,
                                               0LL, static_cast<long long>(target)));
  return std::to_string(done) + "/" + std::to_string(target);
}

}  // namespace game
