#pragma once
// The simulated player's visit to the menu between fights: it spends what the
// fights paid by one plain policy, only by tapping the menu's own buttons
// (the profile is read to decide, never written). First it closes the day's
// reward window by its TAKE when one opened over the menu (it has paid), then:
//   1. craft the strongest weapon it can pay that is stronger than the
//      equipped one (a higher weapon number), and equip it;
//   2. in the daily weapon shop, the same with gems;
//   3. buy skill levels while the level-up button can be paid;
//   4. craft runes while their cards can be paid;
//   5. upgrade the equipped weapon with the rune it holds most of while the
//      upgrade can be paid, then with every upgrade scroll it holds;
//   6. buy the next skin of the catalogue (each gives more health than the
//      one before) while its gold can be paid; buying wears it.
// (Tapping the victory panel's reward video is the fight's part, campaign.cpp.)
#include <string>

#include "app/runtime.h"

namespace campaign {

class MenuSpender {
 public:
  explicit MenuSpender(app::Runtime& runtime) : runtime_(runtime) {}

  // Loads the menu, spends, and leaves the menu loaded.
  void visit();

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
  bool tap(engine::Object* object);
  bool tap(const char* name);
  int equippedNumber();
  engine::Object* tile(const std::string& key);

  app::Runtime& runtime_;
  int weaponsBought_ = 0;
  int skillLevels_ = 0;
  int upgrades_ = 0;
  int crafted_ = 0;
  int skins_ = 0;
};

}  // namespace campaign
