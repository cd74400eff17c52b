/*
 * Checks the small services below the world: random ranges, time stamps, number and list parsing,
 * and the saturating store. They need no frames or objects, so these are plain tests without the
 * world fixture. Much of the checking sits at the edges, such as equal or reversed bounds, a
 * year's end, and the first value past the int range.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/clock.h"
#include "engine/core/errors.h"
#include "engine/core/parse.h"
#include "engine/core/random.h"
#include "engine/store/memory_store.h"

namespace {

TEST(Random, IntegerRangesExcludeTheUpperEndRealRangesIncludeBoth) {
  engine::Random r(42);
  bool sawLow = false, sawHighMinusOne = false;
  // Only four values can come up, so 10000 draws all but surely hit both ends, and the fixed seed
  // makes the outcome repeat.
  for (int i = 0; i < 10000; ++i) {
    int v = r.range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    sawLow |= v == 3;
    sawHighMinusOne |= v == 6;
    float f = r.range(2.0f, -1.0f);  // reversed bounds still lie between the two
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 2.0f);
  }
  EXPECT_TRUE(sawLow && sawHighMinusOne);
  // An empty integer range gives back its lower bound, although that bound equals the excluded
  // upper end.
  EXPECT_EQ(r.range(5, 5), 5);
  EXPECT_EQ(r.range(1.5f, 1.5f), 1.5f);
  engine::Random a(9), b(9);
  // Equal seeds must give equal sequences.
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.next(), b.next());
}

TEST(Clock, StampsFormatAndParseInOnePattern) {
  engine::LocalTime t{2026, 12, 22, 23, 5, 9};
  // Two digits each for year, month, day, hour, minute and second, followed by a closing pair.
  // That pair is checked too: the same stamp ending in 06 is refused below.
  EXPECT_EQ(engine::formatStamp(t), "26122223050905");
  EXPECT_EQ(engine::parseStamp("26122223050905"), t);
  for (const char* bad :
       {"", "2612222305090", "2612222305090x", "26132223050905", "26122223050906"})
    EXPECT_FALSE(engine::parseStamp(bad)) << bad;
  // 23:05:09 plus an hour passes midnight, so the day moves as well; the next check carries
  // through month and year.
  EXPECT_EQ(engine::addHours(t, 1), (engine::LocalTime{2026, 12, 23, 0, 5, 9}));
  EXPECT_EQ(engine::addHours({2026, 12, 31, 23, 30, 0}, 1),
            (engine::LocalTime{2027, 1, 1, 0, 30, 0}));
  engine::FixedClock clock(t);
  EXPECT_EQ(clock.dayOfMonth(), 22);
}

TEST(Parse, OnlyPlainThirtyTwoBitDecimalsAreNumbers) {
  EXPECT_EQ(engine::parseInt("17"), 17);
  EXPECT_EQ(engine::parseInt("-5"), -5);
  EXPECT_EQ(engine::parseInt("2147483647"), INT_MAX);
  // The whole text must be the number, so spaces, a plus sign or a trailing part are refused.
  // 2147483648 is one past INT_MAX and fails instead of wrapping.
  for (const char* bad : {"", " 1", "1 ", "+1", "1.5", "2147483648", "abc", "0x10"})
    EXPECT_THROW(engine::parseInt(bad), engine::ParseFailure) << bad;
  EXPECT_FLOAT_EQ(engine::parseFloat("0.5"), 0.5f);
  EXPECT_THROW(engine::parseFloat("nan"), engine::ParseFailure);
  EXPECT_EQ(engine::split("1;;3", ';'), (std::vector<std::string>{"1", "", "3"}));
  // Splitting never drops empty pieces, so even an empty text gives one piece.
  EXPECT_EQ(engine::split("", ';'), (std::vector<std::string>{""}));
  EXPECT_EQ(engine::join({"1", "3"}, ';'), "1;3");
  std::vector<int> list{1, 2};
  EXPECT_THROW(engine::element(list, 2), engine::MissingReference);
  EXPECT_THROW(engine::element(list, -1), engine::MissingReference);
}

TEST(Store, AddingSaturatesInsteadOfWrapping) {
  engine::MemoryStore store;
  store.setInt("gold", INT_MAX - 5);
  // INT_MAX - 5 + 100 would overflow, so the sum stops at INT_MAX; the negative side stops at
  // INT_MIN in the same way.
  EXPECT_EQ(store.addInt("gold", 100), INT_MAX);
  store.setInt("gem", INT_MIN + 1);
  EXPECT_EQ(store.addInt("gem", -10), INT_MIN);
}

}  // namespace
