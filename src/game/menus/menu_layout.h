#pragma once
// Where the menu's markers sit, and which story levels the play button
// picks. World units. The pages' places are their part files' (menu_pages.h).
#include "engine/core/math.h"

namespace game {

// Far enough along an axis that nothing of it shows.
inline constexpr float kOutOfView = 10000;
// The new-weapon marker of the weapons tab, shown and parked (local).
inline constexpr engine::Vec3 kNewWeaponMarkerShown{2.71f, 2.16f, 0};
inline constexpr engine::Vec3 kNewWeaponMarkerParked{2.71f, 999, 0};
inline constexpr engine::Vec3 kAchievementsMarkerParked{-9999, 9999, 0};
// The bottom tabs' highlight on a page without a tab (local).
inline constexpr engine::Vec3 kTabHighlightParked{0, -999, 0};
// The equip button beside a selected tile (local), and parked (world).
inline constexpr engine::Vec3 kEquipShown{5.93f, -0.85f, 0};
inline constexpr engine::Vec3 kEquipParked{-10000, -3, 0};
inline constexpr float kPickItemAway = 9999;  // the selection frame moves up by this

// Story levels up to here are their own scenes; later ones are drawn from
// "18" and up: to "24" at the menu's start, to "22" with the mode arrows.
inline constexpr int kLastOrderedLevel = 17;
inline constexpr int kFirstRandomLevel = 18;
inline constexpr int kRandomLevelEndAtStart = 25;   // excluded
inline constexpr int kRandomLevelEndByArrows = 23;  // excluded
// Survival and arena scenes are a digit 1 to 5 before their kind.
inline constexpr int kFirstArenaDigit = 1;
inline constexpr int kArenaDigitEnd = 6;  // excluded
// "b_additem" adds a random weapon number from here, end excluded.
inline constexpr int kFirstExtraWeapon = 10;
inline constexpr int kExtraWeaponEnd = 25;

inline constexpr int kPaidSpinGems = 12;

}  // namespace game
