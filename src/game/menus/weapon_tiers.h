#pragma once
// How the weapon list and the shop show a weapon by its number (its picture
// and its tier's tint), and the screens' button and counter colours.
#include <optional>

#include "engine/core/math.h"
#include "game/widgets/palette.h"

namespace engine {
class Object;
}  // namespace engine

namespace game {

// Gives target's sprite the picture of a weapon template: the art of its
// "weap2" child. A template without one leaves target as it is.
void setWeaponPicture(const engine::Object& weapon, engine::Object& target);

inline constexpr engine::Color kCraftedTint{1, 0.5f, 0, 0.3f};

inline constexpr engine::Color kDisabledTint{0.5f, 0.5f, 0.5f, 1};  // a dead button
inline constexpr engine::Color kReadyTint{0, 1, 0, 1};  // a live button, an amount that is enough
inline constexpr engine::Color kShortTint{1, 0, 0, 1};  // an amount that is short

}  // namespace game
