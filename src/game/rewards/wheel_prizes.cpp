/*
 * Picks a prize index and a stopping angle from the table.
 */
#include "game/rewards/wheel_prizes.h"

#include "engine/core/parse.h"

namespace game {

int drawWheelPrize(engine::Random& random) {
  int prize = random.range(0, 8);
  if (prize == 0) prize = random.range(0, 8);
  if (prize == 0) prize = random.range(0, 3);
  return prize;
}

int drawWheelAngle(engine::Random& random, int prize) {
  const WheelPrize& p = engine::element(kWheelPrizes, prize);
  // The upper bound is exclusive, so + 1 keeps highAngle possible: prize 0 gives 5 to 39.
  return random.range(p.lowAngle, p.highAngle + 1);
}

}  // namespace game
