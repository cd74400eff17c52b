/*
 * Checks how a new profile is written: the exact keys, values and order, the firstStart guard, a
 * rerun after an interruption, and the range of the random player number. A recording store
 * supplies the write order and the forced failures, while a plain memory store serves the long
 * sweep over seeds. Fixed seeds make each drawn name repeatable.
 */
#include "game/profile/first_start.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/core/parse.h"
#include "engine/store/memory_store.h"
#include "recording_store.h"

namespace game {
namespace {

using test::RecordingStore;

// The prefix is 7 characters long, so "Player 3111" yields 3111. A wrong prefix is reported but
// does not stop the parse.
int playerNumber(const std::string& name) {
  EXPECT_EQ(name.substr(0, 7), "Player ");
  return engine::parseInt(name.substr(7));
}

TEST(FirstStart, WritesExactlyTheFreshProfileInOrder) {
  RecordingStore store;
  engine::Random random(7);
  ASSERT_TRUE(ensureFirstStart(store, random));

  // The order matters because firstStart is the guard: a run that stops at an earlier key leaves
  // it at 0, and the next call starts over.
  const std::vector<std::string> order = {
      "winCoef", "DoWeapRew", "MultiplayerMode", "Name",     "gold",   "gem",        "charLevel",
      "s0",      "1",         "items",           "lastItem", "weapon", "StoryLevel", "firstStart",
      "rank"};
  EXPECT_EQ(store.writes, order);

  // The name is random, so its shape and range are checked here and the drawn value is then reused
  // in the expected map. Seven prefix characters and four digits make 11.
  std::string name = std::get<std::string>(store.values.at("Name"));
  EXPECT_EQ(name.size(), 11u);
  int number = playerNumber(name);
  EXPECT_GE(number, 3111);
  EXPECT_LE(number, 9877);

  std::map<std::string, RecordingStore::Value, std::less<>> expected = {
      {"winCoef", 6},
      {"DoWeapRew", -3},
      {"MultiplayerMode", std::string("multiplayer1v1")},
      {"Name", name},
      {"gold", 2000},
      {"gem", 15},
      {"charLevel", 1},
      {"s0", 1},
      {"1", std::string("1;0;0;0;0;0;0;0;0")},
      {"items", std::string("1")},
      {"lastItem", 1},
      {"weapon", std::string("1")},
      {"StoryLevel", std::string("1")},
      {"firstStart", 1},
      {"rank", 99},
  };
  EXPECT_EQ(store.values, expected);
}

TEST(FirstStart, RunsOnlyWhileFirstStartIsZero) {
  RecordingStore store;
  engine::Random random(3);
  store.setInt("firstStart", 1);
  // Forgets the setup write, so an empty list means the call itself wrote nothing.
  store.writes.clear();
  EXPECT_FALSE(ensureFirstStart(store, random));
  EXPECT_TRUE(store.writes.empty());
}

// A first start cut short anywhere before "firstStart" runs again in full
// and leaves the same profile: the starting weapon is item 1 again, not 2.
TEST(FirstStart, CutShortRerunWritesTheSameValues) {
  RecordingStore clean;
  engine::Random cleanRandom(11);
  runFirstStart(clean, cleanRandom);

  for (const char* cut : {"s0", "items", "weapon", "StoryLevel", "firstStart"}) {
    SCOPED_TRACE(cut);
    RecordingStore store;
    engine::Random random(11);
    store.failOn = cut;
    EXPECT_THROW(ensureFirstStart(store, random), engine::MissingReference);
    EXPECT_EQ(store.getInt("firstStart"), 0);
    store.failOn.clear();
    // The failed run has already used up draws. Reseeding makes the rerun draw the same name as
    // the clean profile.
    random.reseed(11);
    EXPECT_TRUE(ensureFirstStart(store, random));
    EXPECT_EQ(store.values, clean.values);
  }
}

TEST(FirstStart, MenuSuppliesItsOwnWeaponAdd) {
  RecordingStore store;
  engine::Random random(5);
  int calls = 0;
  // The callback takes the place of the default weapon step, between the writes of s0 and
  // StoryLevel. It adds nothing here, so items stays absent.
  ensureFirstStart(store, random, [&](engine::Store& s) {
    ++calls;
    EXPECT_EQ(s.getInt("s0"), 1);
    EXPECT_FALSE(s.has("StoryLevel"));
  });
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(store.has("items"));
  EXPECT_EQ(store.getString("StoryLevel"), "1");
}

// The draws are the same on every platform, and these seeds reach both ends,
// so a range off by one at either end fails here.
TEST(FirstStart, PlayerNumberStaysWithinBothEnds) {
  engine::MemoryStore store;
  engine::Random random;
  int low = INT_MAX;
  int high = INT_MIN;
  for (uint64_t seed = 0; seed < 20000; ++seed) {
    random.reseed(seed);
    // Calls the unguarded function, because ensureFirstStart would do nothing once the first pass
    // had set firstStart in this shared store.
    runFirstStart(store, random);
    int number = playerNumber(store.getString("Name"));
    low = std::min(low, number);
    high = std::max(high, number);
  }
  EXPECT_EQ(low, 3111);
  EXPECT_EQ(high, 9877);
}

}  // namespace
}  // namespace game
