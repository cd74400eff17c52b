#pragma once
// The prize wheel's eight prizes: how one is drawn, the wheel angles that land
// on it, and what it grants.
#include <array>
#include <string_view>

#include "engine/core/random.h"
#include "game/profile/keys.h"

namespace game {

struct WheelPrize {
  int lowAngle, highAngle;  // whole degrees the wheel may stop at, both included
  std::string_view key;     // the profile count it adds to; empty for gold
  int amount;
};

// Prize 0 is the scroll, 1 to 6 materials, 7 gold (paid through the wallet).
inline constexpr std::array<WheelPrize, 8> kWheelPrizes = {{
    {5, 39, keys::kScrollUpgrade, 1},
    {50, 84, keys::kWood, 50},
    {95, 129, keys::kIron, 50},
    {138, 174, keys::kLava, 50},
    {185, 219, keys::kRock, 50},
    {225, 264, keys::kDiamond, 50},
    {275, 309, keys::kPowder, 50},
    {320, 354, "", 4000},
}};

// 0 to 7; a first 0 is drawn again, and a second 0 leaves 0 to 2: the scroll
// comes once in 192 draws, prizes 1 and 2 28 times, 3 to 7 27 times.
int drawWheelPrize(engine::Random& random);
// An angle inside the prize's sector.
int drawWheelAngle(engine::Random& random, int prize);

}  // namespace game
