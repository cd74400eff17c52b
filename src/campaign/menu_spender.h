#pragma once
// The simulated player's visit to the menu between fights: it takes what the
// menu gives and spends what the fights paid by one plain policy, only by
// tapping the menu's own buttons (the profile is read to decide, never
// written). In this order:
//   1. answer the windows over the menu and collect the rewards (RewardTaker:
//      calendar, the day's bundle, achievements, the free daily chests);
//      a weapon a chest gave is equipped when it beats the equipped one;
//   2. craft the strongest weapon it can pay that is stronger than the
//      equipped one (a higher weapon number), and equip it; when a stronger
//      one lacks only gold, keep that gold through the rest of the visit;
//   3. in the daily weapon shop, the same with gems;
//   4. buy skill levels while the level-up button can be paid, keeping the
//      gems for a stronger shop weapon the player will soon afford (its
//      price within eight visits' gem income);
//   5. once a day, the gem shop's upgrade scroll with the gems left over;
//      spin the wheel: free when due, and once a day for gems it can spare;
//   6. upgrade the equipped weapon with the rune it holds most of while the
//      upgrade can be paid, then with every upgrade scroll it holds;
//   7. craft upgrade scrolls while their card can be paid, and a rune only
//      while the next rune upgrade lacks it; then upgrade again;
//   8. buy the next skin of the catalogue (each gives more health than the
//      one before) while its gold can be paid; buying wears it.
// Every purchase and reward is named in the visit's list (takeVisit()).
#include <string>
#include <utility>
#include <vector>

#include "app/runtime.h"

namespace campaign {

class MenuSpender {
 public:
  MenuSpender(app::Runtime& runtime, bool watchAds) : runtime_(runtime), watchAds_(watchAds) {}

  // Loads the menu unless a fight has just left for it, takes, spends, and
  // leaves the menu loaded.
  void visit();
  // With the menu loaded: the play page's PLAY; false when no fight began.
  bool playStory();
  // What the visits since the last call bought and took, one name each.
  std::vector<std::string> takeVisit() { return std::exchange(visit_, {}); }

  int weaponsBought() const { return weaponsBought_; }
  int skillLevels() const { return skillLevels_; }
  int upgrades() const { return upgrades_; }
  int crafted() const { return crafted_; }
  int skins() const { return skins_; }

 private:
  void craftWeapon();
  void craftRunes();
  void buyWeapon();
  void equipNewest(const std::string& itemsBefore);
  void buySkills();
  void upgradeWeapon();
  void buySkins();
  void equipIfStronger(const std::string& itemsBefore);
  int gemsKeptForShop();
  bool onlyGoldShort(engine::Component& recipe);
  // Gold left after paying price still keeps what a weapon to craft needs.
  bool spareGold(int price);
  bool tap(engine::Object* object);
  bool tap(const char* name);
  int equippedNumber();
  engine::Object* tile(const std::string& key);
  engine::Object* shownTile(const std::string& key);

  app::Runtime& runtime_;
  bool watchAds_;
  std::vector<std::string> visit_;
  double gemIncome_ = 0;  // gems a visit finds more than the last one left, averaged
  int gemsLeft_ = 0;
  int spunOnDay_ = -1;
  int goldKept_ = 0;  // for a stronger weapon to craft that only gold holds back
  int weaponsBought_ = 0;
  int skillLevels_ = 0;
  int upgrades_ = 0;
  int crafted_ = 0;
  int skins_ = 0;
};

}  // namespace campaign
