/*
 * Chooses colours by weapon tier or by kind of fighter, each in two palettes. palette() reads the
 * setting afresh on each call, and its result is what tierTint() and healthFill() take as their
 * argument, so neither needs the world.
 */
#include "game/widgets/palette.h"

#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "game/widgets/weapon_tier.h"

namespace game {

namespace {
// Channels come as 0 to 255 but alpha as 0 to 1: rgb(213, 94, 0, 0.3f) gives about 0.84, 0.37, 0
// and 0.3.
constexpr engine::Color rgb(int r, int g, int b, float a) {
  return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, a};
}
constexpr float kTierAlpha = 0.3f;  // tiers tint a tile's frame, they do not cover it
// A change in the number of tiers stops the build here, because a tier without a case in
// tierTint() would silently get no tint.
static_assert(kWeaponTierStarts.size() == 4, "a tint for every tier but the first");
}  // namespace

Palette palette(const engine::World& world) {
  const auto* platform = world.module<engine::Platform>();
  return platform && platform->setting("palette") == "colourBlind" ? Palette::ColourBlind
                                                                   : Palette::Standard;
}

std::optional<engine::Color> tierTint(int weaponNumber, Palette palette) {
  const bool safe = palette == Palette::ColourBlind;
  switch (weaponTier(weaponNumber)) {
    case 3:
      return safe ? rgb(213, 94, 0, kTierAlpha) : engine::Color{1, 0, 0, kTierAlpha};
    case 2:
      return safe ? rgb(240, 228, 66, kTierAlpha) : engine::Color{1, 0, 1, kTierAlpha};
    case 1:
      return safe ? rgb(86, 180, 233, kTierAlpha) : engine::Color{0, 0.5f, 1, kTierAlpha};
    default:
      return std::nullopt;
  }
}

engine::Color healthFill(bool bot, Palette palette) {
  if (palette == Palette::ColourBlind) return bot ? rgb(230, 159, 0, 1) : rgb(0, 114, 178, 1);
  return bot ? engine::Color{1, 0, 0, 1} : rgb(0x4c, 0xd9, 0x64, 1);
}

}  // namespace game
