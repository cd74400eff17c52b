// A fight frame that makes no object and no component allocates nothing from
// the heap: five-fighter arena brawls (the hero on autoplay, nobody able to
// fall) counted by a replaced global operator new over 1000 frames after the
// countdown. A hit shows its damage number from a pool, so it makes nothing
// either; frames that make something (a flame, a freed weapon) may allocate.
// The test reports how many there were and needs most frames, and most hits,
// to be steady.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/core/world.h"
#include "game/fight/main_config.h"
#include "game/fight/stats.h"
#include "game/opponents/autoplay_pilot.h"
#include "game/profile/first_start.h"
#include "support/harness.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

constexpr float kStep = 0.02f;
// Frames before counting: the countdown, the weapons fetched and the first
// save of the play time (a profile key written for the first time allocates).
constexpr int kWarmUp = 600;
constexpr int kFrames = 1000;

// Health of every fighter together: it falls in a frame with a hit.
float totalHp(engine::World& w) {
  float hp = 0;
  for (const engine::ObjectRef& r : w.roots())
    if (auto* s = r->get<game::Stats>()) hp += s->hp;
  return hp;
}

// Every fighter of the brawl made too strong to fall: what is counted is the
// fight's ordinary frames, the same many of them whatever the seed makes of
// the fight (a fall, like the fight's end, takes objects apart and has a test
// of its own below).
void noneFalls(engine::World& w) {
  for (const engine::ObjectRef& r : w.roots())
    if (auto* s = r->get<game::Stats>()) s->maxHp = s->hp = 1e6f;
}

void steadyBrawl(uint64_t seed) {
  SCOPED_TRACE("seed " + std::to_string(seed));
  support::Harness h(seed);
  game::ensureFirstStart(h.runtime().store(), h.world().random());
  ASSERT_TRUE(h.load("1multiplayer5"));
  engine::World& w = h.world();
  game::enableAutoplay(w, 9, h.catalog().loadTemplate(w, "fight/bot_pivot"));
  w.frame(kStep);
  noneFalls(w);
  for (int i = 0; i < kWarmUp; ++i) w.frame(kStep);

  int steady = 0, hits = 0, steadyHits = 0;
  long steadyAllocations = 0;
  for (int i = 0; i < kFrames; ++i) {
    const uint64_t made = w.creations();
    const float before = totalHp(w);
    allocations = 0;
    counting = true;
    w.frame(kStep);
    counting = false;
    const bool hit = totalHp(w) < before;
    hits += hit;
    if (w.creations() != made) continue;
    ++steady;
    steadyHits += hit;
    steadyAllocations += allocations;
    if (allocations > 0) ADD_FAILURE() << "frame " << i << " allocated " << allocations << " times";
  }
  const game::MainConfig* config = game::findMainConfig(w);
  ASSERT_TRUE(config && config->deathNum == 0 && !config->gameEnd) << "a fighter fell";
  EXPECT_EQ(steadyAllocations, 0);
  EXPECT_GT(steady, kFrames / 2) << "too few steady frames to tell";
  // A hit's damage number comes from the pool: most hits make nothing at all
  // (a hit that sets a fighter burning adds its flame, a disarm frees a weapon).
  EXPECT_GT(hits, 5) << "too few hits to tell";
  EXPECT_GE(steadyHits * 2, hits) << steadyHits << " of " << hits << " hits made nothing";
  std::printf("seed %lu: %d of %d frames steady, %d of %d hits\n", static_cast<unsigned long>(seed),
              steady, kFrames, steadyHits, hits);
}

TEST(SteadyFrames, AllocateNothing) {
  for (uint64_t seed = 1; seed <= 3; ++seed) steadyBrawl(seed);
}

// The end panel was copied, hidden, as the fight started: the frame that ends
// the fight shows it and makes nothing. What little it allocates is the
// panel's own texts and the record being written.
TEST(SteadyFrames, TheFrameThatEndsTheFightOnlyShowsThePanel) {
  support::Harness h(5);
  game::ensureFirstStart(h.runtime().store(), h.world().random());
  ASSERT_TRUE(h.load("1multiplayer5"));
  engine::World& w = h.world();
  for (int i = 0; i < kWarmUp; ++i) w.frame(kStep);
  support::knockOutBots(w);
  for (int i = 0; i < 100 && !w.tryFind("victoryMainPrefab"); ++i) {
    const uint64_t made = w.creations();
    allocations = 0;
    counting = true;
    w.frame(kStep);
    counting = false;
    if (!w.tryFind("victoryMainPrefab")) continue;
    EXPECT_EQ(w.creations(), made);
    EXPECT_LT(allocations, 100);
    std::printf("the panel's frame allocated %ld times\n", allocations.load());
  }
  EXPECT_TRUE(w.tryFind("victoryMainPrefab"));
}

}  // namespace
