/*
 * Writes the starting profile into the store, guarded by the "firstStart" flag. ensureFirstStart
 * reads the flag and hands over to runFirstStart while it is 0; the starting weapon comes from the
 * caller's function or, without one, from an empty WeaponItems.
 */
#include "game/profile/first_start.h"

#include <string>

#include "game/profile/keys.h"
#include "game/profile/weapon_items.h"

namespace game {

void runFirstStart(engine::Store& store, engine::Random& random,
                   const StartingWeaponAdd& addWeapon) {
  store.setInt(keys::kWinCoef, 6);
  // The weapon offer comes every third story fight; -3 delays the first to the sixth.
  store.setInt(keys::kDoWeapRew, -3);
  store.setString(keys::kMultiplayerMode, keys::kMultiplayer1v1);
  // range leaves out its upper bound, so the + 1 lets 9877 be drawn too.
  int playerNumber = random.range(kFirstPlayerNumber, kLastPlayerNumber + 1);
  store.setString(keys::kName, "Player " + std::to_string(playerNumber));
  store.setInt(keys::kGold, 2000);
  store.setInt(keys::kGem, 15);
  store.setInt(keys::kCharLevel, 1);
  store.setInt(keys::skinKey(0), 1);
  if (addWeapon)
    addWeapon(store);
  else
    WeaponItems{}.add(store, kStartingWeapon);
  store.setString(keys::kStoryLevel, "1");
  store.setInt(keys::kFirstStart, 1);
  store.setInt(keys::kRank, 99);
}

bool ensureFirstStart(engine::Store& store, engine::Random& random,
                      const StartingWeaponAdd& addWeapon) {
  if (store.getInt(keys::kFirstStart) != 0) return false;
  runFirstStart(store, random, addWeapon);
  return true;
}

}  // namespace game
