// The wheel's draw: how often each prize comes, and the angles of its sector.
#include "game/rewards/wheel_prizes.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// 192 x 200 draws: the scroll comes about 200 times (standard deviation
// 14), prizes 1 and 2 about 5600 each and 3 to 7 about 5400 (about 70). A
// plain draw of 0 to 7, or a redraw that forgets the last 0 to 2, misses.
TEST(WheelPrizes, TheScrollComesOnceIn192AndTheFirstTwoMaterialsMostOften) {
  engine::Random random(13);
  std::array<int, 8> count{};
  for (int i = 0; i < 192 * 200; ++i) ++count[static_cast<size_t>(game::drawWheelPrize(random))];
  EXPECT_GT(count[0], 150);
  EXPECT_LT(count[0], 250);
  double rest = 0;
  for (size_t k = 3; k < 8; ++k) {
    EXPECT_NEAR(count[k], 5400, 250) << k;
    rest += count[k] / 5.0;
  }
  for (size_t k = 1; k < 3; ++k) {
    EXPECT_NEAR(count[k], 5600, 250) << k;
    EXPECT_GT(count[k], rest + 50) << k;
  }
}

TEST(WheelPrizes, AnglesFillTheSectorEndsIncluded) {
  engine::Random random(7);
  for (size_t prize = 0; prize < game::kWheelPrizes.size(); ++prize) {
    const game::WheelPrize& p = game::kWheelPrizes[prize];
    bool low = false, high = false;
    for (int i = 0; i < 2000; ++i) {
      const int angle = game::drawWheelAngle(random, static_cast<int>(prize));
      ASSERT_GE(angle, p.lowAngle);
      ASSERT_LE(angle, p.highAngle);
      low = low || angle == p.lowAngle;
      high = high || angle == p.highAngle;
    }
    EXPECT_TRUE(low && high) << prize;
  }
}

}  // namespace
