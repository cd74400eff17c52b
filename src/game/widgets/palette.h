#pragma once
// The colours that tell things apart by hue alone, the weapon tiers and the
// fighters' health bars, in the player's palette: the standard tints, or one
// that colour-blind players can tell apart. The colour-blind colours come
// from Okabe and Ito's set (sky blue, yellow, vermillion, orange) and also
// differ in lightness, so they part even without any hue.
#include <optional>

#include "engine/core/math.h"

namespace engine {
class World;
}  // namespace engine

namespace game {

enum class Palette { Standard, ColourBlind };

// The platform's "palette" setting ("colourBlind"); Standard otherwise and
// in a run without a platform module.
Palette palette(const engine::World& world);

// A weapon number's tier tint (weapon_tier.h): none for the first tier.
std::optional<engine::Color> tierTint(int weaponNumber, Palette palette);

// The fill of a health bar: the player's and a bot's.
engine::Color healthFill(bool bot, Palette palette);

}  // namespace game
