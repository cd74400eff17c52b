#pragma once
// The rewards a player collects in the menu, all by the menu's own buttons:
// the windows that open over the menu (the login calendar, the day's bundle,
// a chest, the rating prompt), the achievements that wait, the free daily
// chests of the shop (each needs a video) and the prize wheel (free with a
// video once its time has come, else for gems the player can spare). Every
// reward taken is named in the visit's list.
#include <string>
#include <vector>

#include "app/runtime.h"

namespace campaign {

class RewardTaker {
 public:
  RewardTaker(app::Runtime& runtime, bool watchAds, std::vector<std::string>& taken)
      : runtime_(runtime), watchAds_(watchAds), taken_(taken) {}

  // Answers every window over the menu until none is left.
  void closeWindows();
  void collectAchievements();
  // The free daily chests; the weapons they give are left to the caller.
  void takeFreeChests();
  // A free spin when it is due and videos are watched; then paid spins while
  // more than `spareGems` are left above the gems the player keeps.
  void spinWheel(int gemsKept, int mostPaidSpins);
  // The shop's upgrade scroll for gems, once, while more than its price is
  // left above the gems the player keeps.
  void buyScrollChest(int gemsKept);

 private:
  bool press(const char* name);
  void waitForSpin();

  app::Runtime& runtime_;
  bool watchAds_;
  std::vector<std::string>& taken_;
};

}  // namespace campaign
