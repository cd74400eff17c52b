/*
 * Checks how a bot picks a target, draws its next action, fetches a weapon, wanders, attacks,
 * throws and gets round a wall. Fighters are placed in a small world and listed in the
 * controller's players, and the first frame then runs the brain's start-up. After that a test
 * either forces a decision by setting timerAction below zero, or sets it high so that the current
 * action goes on undisturbed. Results are read from the brain's fields, the bot's body and its
 * pivot, which share the same target. Random choices are checked over many decisions or by a rule
 * that holds for each outcome.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "game/opponents/direction_clamp.h"
#include "game/opponents/opponent_fixture.h"

namespace opponent_testing {
namespace {

using game::BOT;

// The length of one default frame, used to count elapsed time in the timing checks.
constexpr float kStep = engine::GameTime::kFixedStep;

// A test calls match before it uses bot or foe, since both are empty until then. Start-up waits
// for the first frame, so arming and pinning can still happen in between.
struct BotBrain : OpponentTest {
  Fighter bot;
  Fighter foe;

  // A bot at the origin and an opponent out of every reach, listed in the
  // controller with the opponent first.
  template <class Extra>
  void match(int difficulty, Extra&& extra) {
    // The extra function changes the bot's body before its first frame, so its settings are in
    // place when the brain starts.
    bot = fighter("Enemy", {0, 0}, difficulty, extra);
    foe = fighter("Foe", {100, 0});
    config->players = {foe.body->ref(), bot.body->ref()};
  }
  void match(int difficulty) {
    match(difficulty, [](Object&) {});
  }
  // A stunned fighter cannot steer, so it stays where it is.
  static void pin(const Fighter& f) { f.control().stun = 1e9f; }
  // The next frame takes a decision.
  void decideNow() {
    // A decision falls due once the timer is below zero. The frame that follows takes it and
    // normally sets a new delay.
    bot.brain().timerAction = -1;
    frames();
  }
};

TEST_F(BotBrain, StartUpCopiesThePivotTargetsTheNearestAndDresses) {
  Fighter self = fighter("Enemy", {2, 1}, 3, [](Object& body) { body.require<BOT>().skinNum = 2; });
  Fighter near = fighter("Near", {6, 1});
  Fighter far = fighter("Far", {-20, 1});
  // Near is 4 away and Far is 22. The nearest stands last and the bot itself in the middle, so
  // taking the first entry or itself would be noticed.
  config->players = {far.body->ref(), self.body->ref(), near.body->ref()};
  pin(self);
  frames();

  BOT& brain = self.brain();
  const std::vector<ObjectRef> copies = rootsNamed("bot_pivot(Clone)");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(brain.movePivot, copies[0]);
  EXPECT_EQ(copies[0]->position(), Vec3(2, 1, 0));
  auto& pivot = copies[0]->require<game::BotMovePivot>();
  EXPECT_EQ(pivot.parents, self.body->ref());
  EXPECT_EQ(brain.pivotMove, copies[0]->child("pivot")->ref());
  EXPECT_EQ(brain.targetPlayer, near.body->ref());
  EXPECT_EQ(pivot.target, near.body->ref());
  EXPECT_EQ(brain.rndActionMin, -1);
  EXPECT_EQ(brain.rndActionMax, 4);
  EXPECT_FLOAT_EQ(brain.atkActionDelay, 1.0f);
  EXPECT_FLOAT_EQ(brain.moveActionDelay, 2.0f);
  EXPECT_EQ(self.body->require<engine::SpriteRenderer>().art.id, "skin2/body");
  EXPECT_FLOAT_EQ(self.stats().maxHp, kTemplateHp + skinBonus(2));
}

TEST_F(BotBrain, ADifficultyOutsideTheTableKeepsTheTuning) {
  match(3);
  frames();
  BOT& brain = bot.brain();
  // These are the neighbours of the lowest and highest difficulty, 0 and 10. The number is stored
  // as given, while the ranges and delays stay those of difficulty 3.
  for (int dif : {-1, 11}) {
    brain.SetBotDifficult(dif);
    EXPECT_EQ(brain.Difficult, dif);
    EXPECT_EQ(brain.rndActionMin, -1);
    EXPECT_EQ(brain.rndActionMax, 4);
    EXPECT_FLOAT_EQ(brain.atkActionDelay, 1.0f);
    EXPECT_FLOAT_EQ(brain.moveActionDelay, 2.0f);
  }
}

TEST_F(BotBrain, FindTargetSkipsGoneEntriesAndItselfAndKeepsTheEarlierOfATie) {
  match(5);
  pin(bot);
  Fighter gone = fighter("Gone", {1, 0});
  Fighter a = fighter("A", {3, 4});  // 5 away
  Fighter b = fighter("B", {5, 0});  // 5 away as well
  Fighter remote = fighter("Remote", {1000, 0});
  // B stands before A although both are 5 away, so the order of the list decides between them.
  // Gone is 1 away and wins as long as it exists.
  config->players = {gone.body->ref(), bot.body->ref(), b.body->ref(), a.body->ref()};
  frames();
  BOT& brain = bot.brain();
  EXPECT_EQ(brain.targetPlayer, gone.body->ref());

  // The destroyed fighter stays in the players list, so the search has to step over a dead
  // reference.
  world.destroy(gone.root->ref());
  frames();
  brain.FindTarget();
  EXPECT_EQ(brain.targetPlayer, b.body->ref());
  EXPECT_EQ(pivotOf(bot).target, b.body->ref());

  // The controller's own list, as it is now: not a copy taken at start-up.
  config->players = {bot.body->ref(), remote.body->ref()};
  // Remote, at 1000, is the only other fighter listed and is out of range. A search that finds
  // nobody leaves the old target in place.
  brain.FindTarget();
  EXPECT_EQ(brain.targetPlayer, b.body->ref()) << "999.01 away or more is never a target";
  config->players.push_back(a.body->ref());
  brain.FindTarget();
  EXPECT_EQ(brain.targetPlayer, a.body->ref());
}

TEST_F(BotBrain, DifficultyTenAttacksAtEveryDecisionWhileArmed) {
  match(10);
  arm(bot);
  frames();
  // The action is drawn at random, so a run of decisions is needed to show that difficulty 10
  // leaves only the attack.
  for (int i = 0; i < 200; ++i) {
    decideNow();
    ASSERT_EQ(bot.brain().action, 0) << "decision " << i;
    ASSERT_EQ(bot.brain().rndDropHit, 10) << "a bot that may not drop never throws";
  }
}

TEST_F(BotBrain, DifficultyZeroPausesWandersAndAttacksInEighths) {
  match(0);
  arm(bot);
  frames();
  int lightPause = 0, attack = 0, wander = 0, heavyPause = 0;
  constexpr int kDecisions = 4000;
  for (int i = 0; i < kDecisions; ++i) {
    decideNow();
    const int action = bot.brain().action;
    const float mass = bot.rb().mass();
    ASSERT_GE(action, -3);
    ASSERT_LE(action, 4);
    // Actions run from -3 to 4, eight equally likely values. The three negative ones are light
    // pauses at mass 0.5, 0 attacks, 1 wanders, and 2 to 4 are pauses at full mass.
    if (action < 0) {
      ++lightPause;
      ASSERT_FLOAT_EQ(mass, 0.5f);
    } else {
      ASSERT_FLOAT_EQ(mass, 1.0f);
      if (action == 0) ++attack;
      if (action == 1) ++wander;
      if (action >= 2) ++heavyPause;
    }
  }
  const auto share = [](int n) { return static_cast<double>(n) / kDecisions; };
  // Over 4000 draws a share of 3/8 has a standard deviation of about 0.008 and one of 1/8 about
  // 0.005, so the tolerances are more than three deviations wide.
  EXPECT_NEAR(share(lightPause), 3.0 / 8, 0.025);
  EXPECT_NEAR(share(attack), 1.0 / 8, 0.02);
  EXPECT_NEAR(share(wander), 1.0 / 8, 0.02);
  EXPECT_NEAR(share(heavyPause), 3.0 / 8, 0.025);
}

TEST_F(BotBrain, AnUnarmedBotKeepsItsWeaponChoiceForTenSeconds) {
  match(10);
  pin(bot);
  // The weapons are equally far but lie in different directions, so either may be chosen and the
  // bot's way tells which one it was.
  Object& east = weapon({10, 0}, "East");
  Object& north = weapon({0, 10}, "North");
  frames();
  BOT& brain = bot.brain();
  EXPECT_EQ(brain.action, -100) << "unarmed, the attack draw is replaced by a fetch";
  Object* chosen = brain.targetWeapon.get();
  ASSERT_TRUE(chosen == &east || chosen == &north);
  EXPECT_EQ(brain.wayPos, chosen == &east ? Vec2(1, 0) : Vec2(0, 1));
  EXPECT_FLOAT_EQ(bot.rb().mass(), 0.5f);

  // Only the other weapon lies free from now on, but the choice stands while
  // the chosen one exists, until ten seconds have passed.
  chosen->setTag("Untagged");
  Object* other = chosen == &east ? &north : &east;
  float elapsed = 0;
  // Deciding on each frame shows that new decisions alone do not change the choice. The limit of
  // 12 seconds ends the loop if it never changes.
  while (brain.targetWeapon.get() == chosen && elapsed < 12) {
    decideNow();
    elapsed += kStep;
  }
  EXPECT_EQ(brain.targetWeapon.get(), other);
  EXPECT_NEAR(elapsed, 10.0f, 2 * kStep);
}

TEST_F(BotBrain, AnUnarmedBotChoosesAgainAtOnceWhenItsWeaponIsGone) {
  match(10);
  pin(bot);
  Object& east = weapon({10, 0}, "East");
  Object& north = weapon({0, 10}, "North");
  frames();
  BOT& brain = bot.brain();
  Object* chosen = brain.targetWeapon.get();
  ASSERT_TRUE(chosen == &east || chosen == &north);
  Object* other = chosen == &east ? &north : &east;
  // The chosen weapon is destroyed here, not just untagged, and that ends the ten-second hold at
  // once.
  world.destroy(chosen->ref());
  frames();
  decideNow();
  EXPECT_EQ(brain.targetWeapon.get(), other);
}

TEST_F(BotBrain, WithNoFreeWeaponAnUnarmedBotStandsAndDecidesEveryFrame) {
  match(10);
  bot.control().startFight = true;  // the fight is on: fighters move
  // A decision sets the mass to 0.5 or 1, so a mass still at 2 shows that this part was not
  // reached.
  bot.rb().setMass(2);
  frames(5);
  BOT& brain = bot.brain();
  EXPECT_EQ(brain.action, -100);
  EXPECT_LT(brain.timerAction, 0) << "the decision is taken again next frame";
  EXPECT_FALSE(brain.targetWeapon.get());
  EXPECT_EQ(brain.wayPos, Vec2(0, 0));
  EXPECT_EQ(bot.rb().velocity(), Vec2(0, 0));
  EXPECT_FLOAT_EQ(bot.rb().mass(), 2) << "the rest of the decision is skipped";
  EXPECT_EQ(world.failures("BOT"), 0) << "standing for want of a weapon is no failure";

  // Since the decision is still due, a weapon that appears is fetched in the very next frame.
  Object& w = weapon({0, -10});
  frames();
  EXPECT_EQ(brain.targetWeapon.get(), &w);
  EXPECT_GT(brain.timerAction, 0);
  EXPECT_EQ(brain.wayPos, Vec2(0, -1));
  EXPECT_FLOAT_EQ(bot.rb().velocity().x, 0);
  EXPECT_LT(bot.rb().velocity().y, 0);
  EXPECT_FLOAT_EQ(bot.rb().mass(), 0.5f);
}

TEST(DirectionClamp, KeepsTheDirectionWithinOneOnEachAxis) {
  struct Case {
    Vec2 in, out;
  };
  // An axis beyond one divides the whole vector by its size, which keeps the direction. In the
  // last case x makes (-2, 4) into (-1, 2), and then y makes that (-0.5, 1).
  const Case cases[] = {
      {{3, 1}, {1, 1.0f / 3}},
      {{0.5f, -4}, {0.125f, -1}},
      {{0.2f, 0.3f}, {0.2f, 0.3f}},
      {{-2, 4}, {-0.5f, 1}},  // x first, then y on the result
  };
  for (const Case& c : cases) {
    const Vec2 out = game::clampDirection(c.in);
    EXPECT_FLOAT_EQ(out.x, c.out.x) << c.in.x << ", " << c.in.y;
    EXPECT_FLOAT_EQ(out.y, c.out.y) << c.in.x << ", " << c.in.y;
  }
}

// A wandering bot that cannot get away from where it decided.
struct Wanderer : BotBrain {
  static constexpr float kDt = 0.03f;

  // The times after the decision at which the bot turned round, in 3 s.
  std::vector<float> turns(Vec3 teleportTo) {
    // Difficulty 99 is outside the table, so the ranges set here survive start-up. They are chosen
    // so that the draw gives action 1, the wandering.
    match(99, [](Object& body) {
      auto& brain = body.require<BOT>();
      brain.rndActionMin = 1;
      brain.rndActionMax = 2;
      brain.moveActionDelay = 2;
    });
    arm(bot);
    pin(bot);
    frames(1, kDt);
    BOT& brain = bot.brain();
    EXPECT_EQ(brain.action, 1);
    // No new decision can fall into the 3 seconds, so a change of way can only come from the bot
    // turning round.
    brain.timerAction = 100;
    // The decision was taken at the origin, and the distance from there is what tells a stuck bot
    // from a free one. Being pinned, the bot stays where it is put.
    bot.body->setPosition(teleportTo);
    std::vector<float> out;
    Vec2 way = brain.wayPos;
    for (int i = 1; i <= 100; ++i) {
      frames(1, kDt);
      // A turn is the exact opposite of the way in the frame before. A hundred frames of 0.03 s
      // cover the 3 seconds.
      if (brain.wayPos == -way) out.push_back(static_cast<float>(i) * kDt);
      way = brain.wayPos;
    }
    return out;
  }
};

TEST_F(Wanderer, TurnsRoundEverySevenTenthsOfASecondWhileStuck) {
  // At 0.5 from the place of the decision the bot counts as stuck. Turns come at about 0.7, 1.4,
  // 2.1 and 2.8 s, and a fifth would fall after the 3 seconds.
  const std::vector<float> at = turns({0.5f, 0, 0});
  ASSERT_EQ(at.size(), 4u);
  EXPECT_NEAR(at[0], 0.7f, kDt);
  for (size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 0.7f, kDt);
}

TEST_F(Wanderer, KeepsItsWayOnceFartherThanOneFromWhereItDecided) {
  EXPECT_TRUE(turns({1.2f, 0, 0}).empty());
}

struct ThrowCase {
  const char* name;
  // Zero selects the throwing reach and 3 the swinging reach, so the same distance can be in reach
  // for one case and out of reach for another.
  int rndDropHit;
  Vec2 foeAt;
  Vec2 weaponVelocity;
  bool throws;
  bool holdsPivot;  // out of reach: the pivot is held facing the target
};

struct BotAttack : BotBrain, ::testing::WithParamInterface<ThrowCase> {};

TEST_P(BotAttack, ThrowsOnlyFromTheThrowingReachWithASwingingWeapon) {
  const ThrowCase& c = GetParam();
  match(10, [](Object& body) { body.require<BOT>().CanDropWeapon = true; });
  Object& held = arm(bot);
  frames(2);  // start-up, a first attack far out of reach, the pivot's start-up
  BOT& brain = bot.brain();
  ASSERT_EQ(brain.action, 0);
  // The attack has to last through the measured frame, so the next decision is put far off and the
  // draw is replaced by the case's own value.
  brain.timerAction = 100;
  brain.rndDropHit = c.rndDropHit;
  // With the timer at zero the distance is measured again in the next frame, after both fighters
  // have been moved.
  brain.timerDist = 0;
  foe.root->setPosition(Vec3(c.foeAt));
  bot.body->setPosition({0, 0, 0});
  game::BotMovePivot& pivot = pivotOf(bot);
  // The pivot starts from known values, so one held frame shows as side going from 0 to 1.
  pivot.timer = 0.5f;
  pivot.side = 0;
  auto& weaponBody = held.require<Rigidbody2D>();
  weaponBody.setVelocity(c.weaponVelocity);
  frames();

  EXPECT_FLOAT_EQ(brain.distance, c.foeAt.length());
  EXPECT_EQ(pivot.side, c.holdsPivot ? 1 : 0);
  if (!c.throws) {
    EXPECT_EQ(bot.control().weapon.get(), &held);
    EXPECT_EQ(brain.action, 0);
    EXPECT_NEAR(weaponBody.velocity().y, c.weaponVelocity.y, 1e-4f);
    return;
  }
  // For a foe at (24, 7) the direction becomes (1, 0.29), and the weapon leaves at (20, 5.83).
  const Vec2 d = game::clampDirection(c.foeAt);
  EXPECT_NEAR(weaponBody.velocity().x, 20 * d.x, 1e-4f);
  EXPECT_NEAR(weaponBody.velocity().y, 20 * d.y, 1e-4f);
  EXPECT_FALSE(bot.control().weapon.get());
  EXPECT_FALSE(held.require<engine::DistanceJoint2D>().enabled());
  EXPECT_EQ(brain.action, -1);
  // The throw ends the attack and leaves no delay, so the next frame can decide anew.
  EXPECT_FLOAT_EQ(brain.timerAction, 0);
  EXPECT_FLOAT_EQ(bot.rb().mass(), 0.5f);
  frames();
  EXPECT_EQ(brain.action, -100) << "unarmed now, the next frame's decision is to fetch";
}

// The point (24, 7) is 25 away and allows a throw, while 21 is too close and 28 too far. For the
// swinging reach 15 is inside and 25 outside. A weapon moving at 0.9 is too slow to throw, and one
// at 5 is fast enough.
INSTANTIATE_TEST_SUITE_P(
    Reach, BotAttack,
    ::testing::Values(ThrowCase{"InThrowReach", 0, {24, 7}, {0, 5}, true, false},
                      ThrowCase{"WeaponTooSlow", 0, {24, 7}, {0, 0.9f}, false, false},
                      ThrowCase{"TooCloseToThrow", 0, {21, 0}, {0, 5}, false, false},
                      ThrowCase{"BeyondThrowReach", 0, {28, 0}, {0, 5}, false, true},
                      ThrowCase{"SwingReachOutOfReach", 3, {24, 7}, {0, 5}, false, true},
                      ThrowCase{"SwingReachInReach", 3, {15, 0}, {0, 5}, false, false}),
    [](const ::testing::TestParamInfo<ThrowCase>& p) { return std::string(p.param.name); });

TEST_F(BotBrain, ThePivotFacesTheTargetOutOfReachAndSpinsInReach) {
  match(10);
  arm(bot);
  pin(bot);
  frames(3);
  game::BotMovePivot& pivot = pivotOf(bot);
  const int side = pivot.side;
  frames();
  EXPECT_NE(pivot.side, side) << "each held frame flips the spin side";
  // A held frame sets the pivot's timer back to 0.4, and the pivot then takes one step off it in
  // the same frame.
  EXPECT_NEAR(pivot.timer, 0.4f - kStep, 1e-5f);

  foe.root->setPosition({10, 0, 0});
  // Nothing renews the timer once the foe is in reach, and this many frames are enough for 0.4
  // seconds to run out.
  frames(50);
  EXPECT_LT(pivot.timer, 0) << "in reach the brain lets go and the pivot spins";
}

// A wall stands between a bot that only ever attacks and its target far
// beyond: the chase holds the body against the wall, and without a way off
// it the bot pressed there for the rest of the fight.
TEST_F(BotBrain, AChaseHeldUpByAWallGetsOffItAndPastIt) {
  match(10, [](Object& body) { body.add<engine::Collider2D>(); });
  arm(bot);
  bot.control().startFight = true;
  Object& wall = *world.create("Wall");
  wall.setPosition({2, 0, 0});
  // The wall reaches from 1.5 to 2.5 in x and from -2 to 2 in y. The bot's body is stopped at
  // about x = 1, so getting past means leaving the straight line to the foe.
  wall.add<engine::Collider2D>().size = {1, 4};
  frames(60);
  ASSERT_NEAR(bot.body->position().x, 1, 0.1f) << "the chase runs into the wall";

  // Measured from the spot where the bot was held, this shows that it really moved away and did
  // not just tremble against the wall.
  float farthestFromWall = 0;
  bool past = false;
  for (int i = 0; i < 20 * 60 && !past; ++i) {
    frames();
    const Vec3 at = bot.body->position();
    farthestFromWall = std::max(farthestFromWall, engine::distance(at, Vec3{1, 0, 0}));
    // At x = 3 the bot is half a unit beyond the far face of the wall. The loop gives up after
    // 1200 frames.
    past = at.x > 3;
  }
  EXPECT_GT(farthestFromWall, 1.0f);
  EXPECT_TRUE(past) << "the bot went round the wall toward its target";
}

TEST_F(BotBrain, AnAttackWhoseTargetFellTurnsToTheNearestOtherFighter) {
  match(10);  // every decision an attack: none of them would ever look again
  arm(bot);
  pin(bot);
  // Next is 200 away and the foe 100, so the foe is the first target and Next is the only one left
  // when it falls.
  Fighter next = fighter("Next", {0, 200});
  config->players.push_back(next.body->ref());
  frames(3);
  BOT& brain = bot.brain();
  ASSERT_EQ(brain.targetPlayer, foe.body->ref());
  // With no decision due for a long time, the new target has to be found within the attack that is
  // already running.
  brain.timerAction = 100;

  world.destroy(foe.root->ref());
  frames(3);
  EXPECT_EQ(brain.action, 0);
  EXPECT_EQ(brain.targetPlayer, next.body->ref());
  EXPECT_EQ(pivotOf(bot).target, next.body->ref());
  EXPECT_NEAR(brain.wayPos.x, 0, 1e-3f) << "the attack heads for the new target";
  EXPECT_GT(brain.wayPos.y, 0);
}

}  // namespace
}  // namespace opponent_testing
