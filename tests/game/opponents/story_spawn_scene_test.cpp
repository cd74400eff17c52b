// Story level 3 brings its second enemy at whichever spawn point is farther
// from where the player's fighter is now, not from where it started.
#include <gtest/gtest.h>

#include "game/fight/stats.h"
#include "game/opponents/story_spawn_enemy.h"
#include "game/profile/first_start.h"
#include "support/harness.h"

namespace {

TEST(StorySpawnScene, TheNextEnemyEntersAwayFromThePlayersBody) {
  support::Harness h(1);
  game::ensureFirstStart(h.runtime().store(), h.world().random());
  ASSERT_TRUE(h.load("3"));
  h.step(5 * 60);  // the countdown
  engine::Object& hero = h.find("HERO");
  engine::Object& body = *hero.child("_BodyMain");
  const engine::Vec3 spawn1 = h.find("spawn1").position();
  const engine::Vec3 spawn2 = h.find("spawn2").position();
  // It started near spawn2 and now stands beside spawn1.
  ASSERT_LT(engine::distance(hero.position(), spawn2), engine::distance(hero.position(), spawn1));
  auto& spawner = h.find("_EnemySpawner").require<game::StorySpawnEnemy>();
  ASSERT_EQ(spawner.Enemys.size(), 2u);
  engine::Object& next = *spawner.Enemys[1]->parentObject();
  ASSERT_FALSE(next.activeSelf());
  h.find("BOT").require<game::Stats>().DoDamage(1e6f, 0);
  for (int i = 0; i < 60 && !next.activeSelf(); ++i) {
    body.setPosition(spawn1 + engine::Vec3{1, 0, 0});
    h.step(1);
  }
  ASSERT_TRUE(next.activeSelf());
  EXPECT_EQ(next.position(), spawn2);
}

}  // namespace
