#pragma once
// Where the menu's pages, strips and markers sit, and which story levels the
// play button picks. World units; the pages are 100 apart.
#include "engine/core/math.h"

namespace game {

// The menu root's x for each page.
inline constexpr float kPlayPage = 0;
inline constexpr float kMultiplayerPage = 100;
inline constexpr float kItemsPage = 200;
inline constexpr float kInfoPage = 300;
inline constexpr float kWheelPage = 400;
inline constexpr float kAchievementsPage = 500;
inline constexpr float kShopPage = -100;
// The strips' local y per sub-page.
inline constexpr float kStripStep = 100;
inline constexpr float kResourcesStrip = 200;  // "ShopMenu": the shop's resources

// Far enough along an axis that nothing of it shows.
inline constexpr float kOutOfView = 10000;
// The new-weapon marker of the weapons tab, shown and parked (local).
inline constexpr engine::Vec3 kNewWeaponMarkerShown{2.71f, 2.16f, 0};
inline constexpr engine::Vec3 kNewWeaponMarkerParked{2.71f, 999, 0};
inline constexpr engine::Vec3 kAchievementsMarkerParked{-9999, 9999, 0};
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
