#include "campaign/reward_taker.h"

#include <array>

#include "campaign/tap.h"
#include "game/fight/registered_component.h"
#include "game/profile/keys.h"

namespace campaign {

namespace {
constexpr int kMostWindows = 40;   // a window that never closes cannot hold the visit
constexpr int kChestOpening = 30;  // frames between looks at a chest that has not opened
constexpr int kSpinFrames = 320;   // the wheel turns 2.5 s and shows its prize 2.5 s more
constexpr int kSpinPrice = 12;
constexpr int kAchievements = 12;
constexpr std::array<const char*, 4> kFreeChests = {"dailyWeaponChest", "dailyResourceChest",
                                                    "dailyRunesChest", "dailyGemChest"};

// The window a "b_destroyParent" closes: the parent of its parent.
std::string windowOf(const engine::Object& button) {
  const engine::Object* parent = button.parentObject();
  const engine::Object* window = parent ? parent->parentObject() : nullptr;
  return window ? window->name() : "window";
}
}  // namespace

bool RewardTaker::press(const char* name) {
  return tapObject(runtime_, visibleButton(runtime_, name));
}

void RewardTaker::closeWindows() {
  engine::World& world = runtime_.world();
  bool videoAsked = false;
  for (int round = 0; round < kMostWindows; ++round) {
    if (press("b_getRewards")) {
      taken_.push_back("calendar-day-" +
                       std::to_string(runtime_.store().getInt(game::keys::kDayNum2)));
      continue;
    }
    // The bundle's video pays it twice more; its window stays until TAKE.
    if (watchAds_ && !videoAsked && press("b_receive2dailyRew")) {
      videoAsked = true;
      taken_.push_back("bundle-video");
      continue;
    }
    if (press("b_notNow")) continue;
    // The newest window lies on top: a chest (which shows its button once it
    // has opened) over the calendar's bundle over the day's bundle.
    engine::ObjectRef top = world.tryFind("ChestOpen(Clone)");
    if (!top) top = world.tryFind("DailyReward(Clone)");
    if (engine::Object* close = visibleButton(runtime_, "b_destroyParent", top.get())) {
      taken_.push_back(windowOf(*close));
      tapObject(runtime_, close);
      continue;
    }
    if (!top) return;
    settle(runtime_, kChestOpening);
  }
}

void RewardTaker::collectAchievements() {
  if (!press("b_achievements")) return;
  for (int i = 0; i < kAchievements; ++i) {
    engine::Object* row = visibleButton(runtime_, "b_achi");
    if (!row) return;
    tapObject(runtime_, row);
    taken_.push_back("achievement");
  }
}

void RewardTaker::takeFreeChests() {
  // The free chests are the offer of the day.
  if (!watchAds_ || !press("b_shop") || !press("b_offerDay")) return;
  for (const char* chest : kFreeChests) {
    engine::ObjectRef card = runtime_.world().tryFind(chest);
    engine::Object* button = card ? visibleButton(runtime_, "b_shopItem", card.get()) : nullptr;
    if (!button || !tapObject(runtime_, button)) continue;
    taken_.push_back(std::string("free-") + chest);
    closeWindows();
  }
}

void RewardTaker::waitForSpin() {
  settle(runtime_, kSpinFrames);
}

void RewardTaker::spinWheel(int gemsKept, int mostPaidSpins) {
  if (!press("b_spinMenu")) return;
  engine::World& world = runtime_.world();
  // The free spin hides behind its cover until its time has come.
  engine::ObjectRef plane = world.tryFind("spinCostPlane");
  engine::Object* cover = plane ? plane->child("cover") : nullptr;
  if (watchAds_ && !(cover && onScreen(runtime_, *cover)) && press("b_freeSpin")) {
    waitForSpin();
    taken_.push_back("free-spin");
  }
  engine::Store& store = runtime_.store();
  for (int i = 0; i < mostPaidSpins && store.getInt(game::keys::kGem) >= gemsKept + kSpinPrice;
       ++i) {
    if (!press("b_spin")) return;
    waitForSpin();
    taken_.push_back("paid-spin");
  }
}

void RewardTaker::buyScrollChest(int gemsKept) {
  if (!press("b_shop") || !press("b_resources")) return;
  engine::ObjectRef card = runtime_.world().tryFind("scrollChest");
  engine::Object* button = card ? visibleButton(runtime_, "b_shopItem", card.get()) : nullptr;
  engine::Component* offer =
      button ? game::componentNamed(*button, "dailyRewardOnButton") : nullptr;
  if (!offer) return;
  const int price = game::intField(*offer, "priceGems");
  if (runtime_.store().getInt(game::keys::kGem) < gemsKept + price) return;
  const int scrolls = runtime_.store().getInt(game::keys::kScrollUpgrade);
  if (!tapObject(runtime_, button)) return;
  closeWindows();
  if (runtime_.store().getInt(game::keys::kScrollUpgrade) > scrolls)
    taken_.push_back("shop-chest-scroll");
}

}  // namespace campaign
