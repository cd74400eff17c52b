#pragma once
// The tints the weapon list and the shop give a weapon by its number, and
// the screens' button and counter colours.
#include <optional>

#include "engine/core/math.h"

namespace game {

// Frame tint of a weapon number's tier: none below 15, then from 15, 21 and 25 up.
std::optional<engine::Color> tierTint(int weaponNumber);
inline constexpr engine::Color kCraftedTint{1, 0.5f, 0, 0.3f};

inline constexpr engine::Color kDisabledTint{0.5f, 0.5f, 0.5f, 1};  // a dead button
inline constexpr engine::Color kReadyTint{0, 1, 0, 1};  // a live button, an amount that is enough
inline constexpr engine::Color kShortTint{1, 0, 0, 1};  // an amount that is short

}  // namespace game
