/*
 * Checks that game::enableAutoplay hands the fighter named HERO over to a BOT. The brain needs a
 * steering pivot, which is borrowed from a bot in the scene or passed in as a template; both ways
 * are tried, and so is a scene without a hero. The first two tests step frames after the call
 * before they look at the brain.
 */
#include "game/opponents/autoplay_pilot.h"
#include "game/opponents/opponent_fixture.h"

namespace opponent_testing {
namespace {

using Autoplay = OpponentTest;

TEST_F(Autoplay, TheHeroGetsABrainThatSkipsItselfAndSteers) {
  Fighter hero = fighter("HERO", {0, 0});
  Fighter enemy = fighter("Enemy", {6, 0}, 5);
  hero.control().startFight = true;  // the fight is on: fighters move
  config->players = {hero.body->ref(), enemy.body->ref()};
  // The only free weapon lies straight below the hero and the enemy straight to its right, so a
  // negative y velocity shows it going for the weapon.
  weapon({0, -5});
  frames(2);
  game::enableAutoplay(world, 7);
  frames(2);

  ASSERT_TRUE(hero.body->get<game::autoplayPilot>());
  game::BOT& brain = hero.brain();
  EXPECT_EQ(brain.Difficult, 7);
  EXPECT_EQ(brain.rndActionMin, 0);
  EXPECT_EQ(brain.rndActionMax, 2);
  EXPECT_TRUE(hero.control().bot) << "the stick no longer steers";
  EXPECT_EQ(brain.targetPlayer, enemy.body->ref());
  EXPECT_EQ(pivotOf(hero).parents, hero.body->ref());
  EXPECT_EQ(brain.action, -100) << "unarmed, it goes for the free weapon";
  EXPECT_LT(hero.rb().velocity().y, 0);
}

TEST_F(Autoplay, AGivenPivotTemplateServesASceneWithoutBots) {
  Fighter hero = fighter("HERO", {0, 0});
  config->players = {hero.body->ref()};
  game::enableAutoplay(world, 3);
  frames(2);
  EXPECT_FALSE(hero.body->get<game::BOT>()) << "no bot to borrow a steering pivot from";

  Fighter other = fighter("HERO", {50, 0});
  // The first HERO has to go, or the scene would hold two of them when the template is tried.
  world.destroy(hero.root->ref());
  frames();
  config->players = {other.body->ref()};
  game::enableAutoplay(world, 3, pivotTemplate);
  frames(2);
  EXPECT_EQ(other.brain().Difficult, 3);
  EXPECT_EQ(pivotOf(other).parents, other.body->ref());
}

TEST_F(Autoplay, ASceneWithoutTheHeroIsLeftAsItIs) {
  game::enableAutoplay(world, 7);
  EXPECT_EQ(world.failures("autoplayPilot"), 1);
}

}  // namespace
}  // namespace opponent_testing
