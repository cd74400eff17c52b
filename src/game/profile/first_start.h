#pragma once
// The first start: what turns an empty store into a playable profile.
// "firstStart" is written near the end, after the starting weapon and the story
// level, so a first start cut short runs again in full at the next start and
// writes the same values.
#include <functional>

#include "engine/core/random.h"
#include "engine/core/store.h"

namespace game {

inline constexpr int kStartingWeapon = 1;
// Player names are "Player " + a number in this range, both ends included.
inline constexpr int kFirstPlayerNumber = 3111;
inline constexpr int kLastPlayerNumber = 9877;

// Adds the starting weapon during the first start. The menu passes its own add
// (marker, list rebuild) and must add from its untouched working copy: counter
// 0 and an empty list, so the weapon is item 1 again on a rerun.
using StartingWeaponAdd = std::function<void(engine::Store&)>;

// Writes the fresh profile, in this order: "winCoef", "DoWeapRew",
// "MultiplayerMode", "Name", "gold", "gem", "charLevel", "s0", the starting
// weapon, "StoryLevel", "firstStart", "rank". Without addWeapon the weapon is
// added from an empty WeaponItems copy.
void runFirstStart(engine::Store& store, engine::Random& random,
                   const StartingWeaponAdd& addWeapon = {});

// runFirstStart when "firstStart" is 0; true when it ran. Fight scenes opened
// directly (no menu yet) call this before reading the profile.
bool ensureFirstStart(engine::Store& store, engine::Random& random,
                      const StartingWeaponAdd& addWeapon = {});

}  // namespace game
