#pragma once
// The weapon tiers: a weapon's tier is the last one whose first weapon number
// it reaches. tools/make-weapons.py (the picture's frame colour per tier) and
// tools/campaign-report.py read the line of first numbers below too, so keep
// it one line.
#include <array>
#include <cstddef>

namespace game {

inline constexpr std::array<int, 4> kWeaponTierStarts = {0, 15, 21, 25};

// 0 for the first tier (and for any number below it), up to the last.
constexpr int weaponTier(int weaponNumber) {
  int tier = 0;
  for (size_t i = 1; i < kWeaponTierStarts.size(); ++i)
    if (weaponNumber >= kWeaponTierStarts[i]) tier = static_cast<int>(i);
  return tier;
}

}  // namespace game
