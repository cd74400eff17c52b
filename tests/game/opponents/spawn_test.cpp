/*
 * Exercises two enemy spawners in a simulated world: one brings in listed enemies that already
 * stand in the scene, the other clones a bot template. Each test builds its scene, starts the
 * spawner, then changes one thing, such as destroying a fighter or raising config->deathNum.
 * Spawners act only as frames run, so the checks on active state, position and count come after
 * frames().
 */
#include <vector>

#include "game/opponents/opponent_fixture.h"
#include "game/opponents/story_spawn_enemy.h"
#include "game/opponents/survival_respawn.h"

namespace opponent_testing {
namespace {

// The player at the origin, halfway between the two spawn points, and three
// enemies standing in the scene.
struct StorySpawn : OpponentTest {
  Fighter hero = fighter("HERO", {0, 0});
  Object* spawn1 = world.create("spawn1").get();
  Object* spawn2 = world.create("spawn2").get();
  std::vector<Fighter> enemies{fighter("E0", {30, 0}), fighter("E1", {31, 0}),
                               fighter("E2", {32, 0})};
  game::StorySpawnEnemy* spawner = nullptr;

  StorySpawn() {
    spawn1->setPosition({-10, 0, 0});
    spawn2->setPosition({10, 0, 0});
  }
  // The order holds indices into enemies and may repeat one: {0, 1, 0, 2} lists E0 twice. The list
  // and both points are filled in before awaken, so the spawner starts with its fields complete.
  void spawnInOrder(const std::vector<int>& order) {
    ObjectRef o;
    {
      engine::BuildScope scope(world);
      o = world.create("_StorySpawn");
      spawner = &o->add<game::StorySpawnEnemy>();
      for (int i : order) spawner->Enemys.push_back(enemies[static_cast<size_t>(i)].body->ref());
      spawner->spawn1 = spawn1->ref();
      spawner->spawn2 = spawn2->ref();
    }
    world.awaken(o);
  }
  // Destroys the fighter's body and leaves its root to the world, then runs frames() so the
  // spawner can notice. Frames a test runs afterwards come on top of these.
  void kill(const Fighter& f) {
    world.destroy(f.body->ref());
    frames();
  }
};

TEST_F(StorySpawn, BringsTheNextEnemyToTheFartherSpawnPoint) {
  spawnInOrder({0, 1, 0, 2});
  EXPECT_EQ(spawner->hero, hero.body->ref());
  EXPECT_TRUE(enemies[0].root->activeSelf()) << "copies of the first entry stay";
  EXPECT_FALSE(enemies[1].root->activeSelf());
  EXPECT_FALSE(enemies[2].root->activeSelf());

  kill(enemies[0]);
  frames();
  EXPECT_EQ(spawner->numEnemy, 1);
  EXPECT_TRUE(enemies[1].root->activeSelf());
  EXPECT_EQ(enemies[1].root->position(), spawn2->position()) << "a tie goes to spawn2";

  // The body is now 2 from spawn2 and 18 from spawn1. Measured from the root at 0, both would be
  // 10 away and the tie would go to spawn2, so expecting spawn1 proves the body is what counts.
  hero.body->setPosition({8, 0, 0});  // the root stays where the fighter started
  kill(enemies[1]);
  // Entry 2 is E0 again, already destroyed, so numEnemy goes from 1 past 2 to 3.
  frames(2);  // the dead copy of the first entry is passed over
  EXPECT_EQ(spawner->numEnemy, 3);
  EXPECT_TRUE(enemies[2].root->activeSelf());
  EXPECT_EQ(enemies[2].root->position(), spawn1->position());
}

TEST_F(StorySpawn, ALoneEnemyIsNeitherHiddenNorFollowed) {
  spawnInOrder({0});
  EXPECT_TRUE(enemies[1].root->activeSelf()) << "unlisted fighters are left alone";
  // With one entry there is no next index to move to, so numEnemy must stay 0 and no failure may
  // be recorded.
  kill(enemies[0]);
  frames(3);
  EXPECT_EQ(spawner->numEnemy, 0);
  EXPECT_EQ(world.failures("StorySpawnEnemy"), 0);
}

TEST_F(StorySpawn, NobodyIsBroughtOnceThePlayerIsGone) {
  spawnInOrder({0, 1});
  // The player goes first, so the spawner already lacks its target when the enemy's death would
  // call for the next one.
  world.destroy(hero.root->ref());
  kill(enemies[0]);
  frames(3);
  EXPECT_EQ(spawner->numEnemy, 0);
  EXPECT_FALSE(enemies[1].root->activeSelf());
  EXPECT_EQ(world.failures("StorySpawnEnemy"), 0);
}

struct SurvivalSpawn : OpponentTest {
  ObjectRef prefab = world.createTemplate("SurvivalBot");

  SurvivalSpawn() {
    world.create("resp1")->setPosition({20, 0, 0});
    world.create("resp2")->setPosition({-40, 0, 0});
    // A rotation other than zero lets a test tell that the clone takes its rotation from the
    // template.
    prefab->setRotation(15);
  }
  void begin(float heroX) {
    fighter("HERO", {heroX, 0});
    world.find("_MainConfig")->add<game::survivalRespawn>().botPrefab = prefab;
  }
  std::vector<ObjectRef> bots() { return rootsNamed("SurvivalBot(Clone)"); }
};

TEST_F(SurvivalSpawn, OneBotOnTheFirstFrameAndOneForEachChangeOfTheKillCount) {
  begin(0);
  frames();
  ASSERT_EQ(bots().size(), 1u);
  EXPECT_EQ(bots()[0]->position(), Vec3(20, 0, 0));
  EXPECT_FLOAT_EQ(bots()[0]->rotation(), 15);
  frames(3);
  EXPECT_EQ(bots().size(), 1u);
  config->deathNum = 1;
  frames(3);
  EXPECT_EQ(bots().size(), 2u);
  // The count jumps from 1 to 3 but the total only grows from 2 to 3: a bot answers a change in
  // the count, not each kill.
  config->deathNum = 3;  // two kills in one frame
  frames(3);
  EXPECT_EQ(bots().size(), 3u);
}

TEST_F(SurvivalSpawn, NobodyIsBroughtOnceThePlayerIsGone) {
  begin(0);
  frames();
  world.destroy(world.find("HERO"));
  frames();
  config->deathNum = 1;
  frames(3);
  EXPECT_EQ(bots().size(), 1u);
  EXPECT_EQ(world.failures("survivalRespawn"), 0);
}

TEST_F(SurvivalSpawn, ANegativeKillCountBringsNoBot) {
  // Set before the spawner exists, so even its first frame sees -1 and the usual opening bot does
  // not come.
  config->deathNum = -1;
  begin(0);
  frames(3);
  EXPECT_TRUE(bots().empty());
}

TEST_F(SurvivalSpawn, APlayerExactlyOnTheSideLineGetsTheBotAtResp1) {
  begin(-27.0f);
  frames();
  ASSERT_EQ(bots().size(), 1u);
  EXPECT_EQ(bots()[0]->position(), Vec3(20, 0, 0));
}

TEST_F(SurvivalSpawn, APlayerLeftOfTheSideLineGetsTheBotAtResp2) {
  // Here resp2 is about 13 away and resp1 about 47, yet resp2 is chosen. The side depends on a
  // fixed line at x = -27, not on which point is farther, and the line itself belongs to resp1.
  begin(-27.01f);
  frames();
  ASSERT_EQ(bots().size(), 1u);
  EXPECT_EQ(bots()[0]->position(), Vec3(-40, 0, 0));
}

}  // namespace
}  // namespace opponent_testing
