// Health, hits, stun, revival, the revive offer, death and the health bar.
#include <box2d/box2d.h>

#include <cmath>

#include "engine/physics/box2d_access.h"
#include "game/fight/fighter_fixture.h"
#include "game/profile/keys.h"

namespace fighter_testing {
namespace {

using StatsTest = FighterTest;

// Health must fall below zero to kill. A hit of 100 takes the fighter to exactly 0 and he stays up
// with deathNum unchanged, then 0.1 more is enough to count a death.
TEST_F(StatsTest, AHitToExactlyZeroLeavesTheFighterStandingAndTheNextOneKills) {
  FighterOptions o;
  o.limb = true;
  Fighter f = fighter(o);
  f.stats->SetHpBar(f.bar->ref());
  Object* display = f.bar->parentObject()->parentObject();
  steps();

  f.stats->DoDamage(100, 1);
  steps();
  EXPECT_EQ(f.stats->hp, 0);
  EXPECT_EQ(config->deathNum, 0);
  EXPECT_EQ(f.root->get<Stats>(), f.stats);
  EXPECT_EQ(f.bar->localScale().x, 0);

  // These references are taken while everything still exists, because each one tests false once
  // its object is destroyed. That lets the checks below run without touching a dead object.
  ObjectRef body = f.body->ref(), limb = f.limb->ref(), bar = display->ref();
  f.stats->DoDamage(0.1f, 1);
  EXPECT_EQ(config->deathNum, 1);
  // The limb falls free at once: no pin, no hinge.
  EXPECT_EQ(f.limb->get<game::bodyPointFix>(), nullptr);
  EXPECT_EQ(f.limb->get<engine::HingeJoint2D>(), nullptr);
  steps();
  EXPECT_FALSE(body);
  EXPECT_FALSE(bar);
  EXPECT_EQ(f.root->get<Stats>(), nullptr);
  ASSERT_TRUE(limb);
  // At 0.02 s a step, 740 steps are 14.8 s and the next 20 pass the 15 s mark. The body and the
  // health display went long before, so only the loose limb has this delay.
  steps(740);
  EXPECT_TRUE(limb);
  steps(20);  // 15 s after the death
  EXPECT_FALSE(limb);
}

struct StunCase {
  float damage, stunCoef, resist;
  float stun, resistAfter;
};

// The expected values follow min(damage, 20) / 10 × stunCoef × (1 + resistance). For the first row
// that is 2 × 1 × 0.7 = 1.4, and for the third 1 × 1 × 0.2 = 0.2, with the raised resistance of
// -0.8 written back to the fighter.
TEST_F(StatsTest, StunOfAHitFollowsDamageCoefficientAndResistance) {
  const StunCase cases[] = {
      {30, 1, -0.3f, 1.4f, -0.3f},                                // damage counts up to 20
      {10, 1, -0.3f, 0.7f, -0.3f}, {10, 1, -0.95f, 0.2f, -0.8f},  // resistance is floored at -0.8
      {5, 1.5f, 0, 0.75f, 0},      {10, 0, -0.3f, 0, -0.3f},      // a burning tick
  };
  Fighter f = fighter({});
  steps();
  for (const StunCase& c : cases) {
    // One fighter takes all the hits, so health is refilled to keep the damage from adding up to a
    // death. The stun is not cleared: 0.7 after 1.4 shows that a hit replaces the running stun
    // instead of adding to it.
    f.stats->hp = 1000;
    f.stats->stunResist = c.resist;
    f.stats->DoDamage(c.damage, c.stunCoef);
    EXPECT_NEAR(f.control->stun, c.stun, 1e-5f) << c.damage << " " << c.stunCoef << " " << c.resist;
    EXPECT_FLOAT_EQ(f.stats->stunResist, c.resistAfter);
  }
}

TEST_F(StatsTest, AHitWithoutStunCancelsARunningStunAndFreesSteeringAtTheNextStep) {
  Match m = match();
  m.hero.control->startFight = true;
  steps();
  m.hero.control->stun = 1.5f;
  m.hero.stats->DoDamage(4, 0);
  EXPECT_EQ(m.hero.control->stun, 0);
  input.setAxisOverride("Horizontal", 1);
  steps();
  // The countdown runs on past zero, and a negative stun is the state in which the axis input
  // moves the body again.
  EXPECT_LT(m.hero.control->stun, 0);
  EXPECT_GT(rb(*m.hero.body).velocity().x, 0);
}

TEST_F(StatsTest, ChanceReviveDecidesInstantRevival) {
  probe("effectRevive");
  Fighter f = fighter({});
  f.stats->SetHpBar(f.bar->ref());
  steps();

  // A chance of 100 must succeed every time, so five lethal blows in a row each end with full
  // health and a full bar, and none counts as a death.
  f.stats->chanceRevive = 100;
  for (int i = 0; i < 5; ++i) {
    f.stats->DoDamage(150, 1);
    EXPECT_EQ(f.stats->hp, 100);
    EXPECT_EQ(f.bar->localScale().x, 1);
  }
  Object* effect = world.tryFind("effectRevive(Clone)").get();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->require<CallProbe>().argument, f.body->ref());
  EXPECT_EQ(config->deathNum, 0);

  f.stats->chanceRevive = 0;
  f.stats->DoDamage(150, 1);
  // 100 - 150 would be -50, but health is held at 0 when the fighter dies.
  EXPECT_EQ(f.stats->hp, 0);
  EXPECT_EQ(config->deathNum, 1);
}

// The hero falls in story level 3: the offer is made when the first opponent
// has less than 3 × 2.7 + 15 = 23.1 health.
struct OfferCase {
  const char* what;
  // The values 23 and 23.2 lie just on either side of the 23.1 limit, so a changed factor or
  // comparison shows up here.
  float opponentHp;
  bool opponentDead;
  bool offer;
  bool won = false;  // the fight was decided before the hero fell
};

TEST_F(StatsTest, ReviveOfferInAStoryLevelDependsOnTheFirstOpponentsHealth) {
  const OfferCase cases[] = {
      {"weak opponent", 23, false, true},
      {"strong opponent", 23.2f, false, false},
      {"opponent already dead", 100, true, true},
      {"fight already won", 23, false, false, true},
  };
  for (const OfferCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty world. The step after the destruction lets the old objects go
    // before furnish() builds the new ones, so lookups by name cannot find leftovers.
    for (const ObjectRef& r : world.roots()) world.destroy(r);
    steps();
    furnish();
    CallProbe& offer = probe("reviveHero");
    store.setString(game::keys::kStoryLevel, "3");
    config->StoryMode = true;
    Match m = match();
    steps();
    m.enemy.stats->hp = c.opponentHp;
    if (c.opponentDead) {
      m.enemy.stats->DoDamage(1000, 1);
      steps();
      // The controller's repair: a dead opponent's entry points at the hero.
      config->players[1] = config->players[0];
    }

    // This has to be set before the blow, since DoDamage reads it to choose between holding the
    // hero at zero health and letting him fall.
    config->gameEnd = c.won;
    m.hero.stats->DoDamage(150, 1);
    config->gameEnd = true;  // the defeat's panel is the controller's business
    EXPECT_EQ(offer.calls, c.offer ? 1 : 0);
    if (c.won) {
      // No offer and no wait: the won fight's hero simply falls.
      EXPECT_EQ(m.hero.stats->sendMetr, 1);
      steps();
      continue;
    }
    // The first lethal blow in an undecided story fight leaves the hero waiting at 0, even when
    // the opponent is too strong for an offer. chanceRev marks the question as asked, and sendMetr
    // stays 0 because no defeat is reported yet.
    EXPECT_EQ(m.hero.stats->hp, 0);
    EXPECT_EQ(m.hero.stats->chanceRev, 1);
    EXPECT_EQ(m.hero.stats->sendMetr, 0);
    steps();
    ASSERT_TRUE(m.hero.body->ref());

    // Considered once: the next hit (or the refusal) is lethal.
    m.hero.stats->DoDamage(1, 1);
    EXPECT_EQ(offer.calls, c.offer ? 1 : 0);
    EXPECT_EQ(m.hero.stats->sendMetr, 1);
    // The hero's own death is no opponent's.
    EXPECT_EQ(config->deathNum, c.opponentDead ? 1 : 0);
    ObjectRef body = m.hero.body->ref();
    steps();
    EXPECT_FALSE(body);
  }
}

TEST_F(StatsTest, TheHeroWaitingBehindTheOpenOfferTakesNoBlowUntilTheFightResumes) {
  probe("reviveHero");
  store.setString(game::keys::kStoryLevel, "3");
  config->StoryMode = true;
  config->gameEnd = false;
  Match m = match();
  steps();
  m.enemy.stats->hp = 10;  // weak: the offer opens
  m.hero.stats->DoDamage(150, 1);
  world.setTimeScale(0);          // what the open offer does
  // chanceRev is already used up by the first blow, so this one would be lethal if time were
  // running. The stopped time scale is what makes it count for nothing.
  m.hero.stats->DoDamage(40, 1);  // a second blow of the same moment
  EXPECT_EQ(m.hero.stats->hp, 0);
  EXPECT_EQ(m.hero.stats->sendMetr, 0);
  config->gameEnd = true;  // the defeat's panel is the controller's business
  world.setTimeScale(1);   // declined: the fight resumes and the next blow is lethal
  m.hero.stats->DoDamage(1, 1);
  EXPECT_EQ(m.hero.stats->sendMetr, 1);
}

// Here players[1] is left as an empty reference, without the repair that the table test imitates.
// The hero's own health of 0 is then compared with 1 × 2.7 + 15 = 17.7, so the offer is still
// made.
TEST_F(StatsTest, AnUnrepairedEntryOfADestroyedOpponentCountsAsTheDownedHero) {
  CallProbe& offer = probe("reviveHero");
  store.setString(game::keys::kStoryLevel, "1");
  config->StoryMode = true;
  Match m = match();
  steps();
  m.enemy.stats->DoDamage(1000, 1);
  steps();
  ASSERT_FALSE(config->players[1]);
  config->gameEnd = false;  // the fight goes on: the last opponent is still to come
  m.hero.stats->DoDamage(150, 1);
  EXPECT_EQ(offer.calls, 1);
}

TEST_F(StatsTest, OutsideStoryModeTheHeroDiesAtOnceAndReportsDefeatOnce) {
  CallProbe& offer = probe("reviveHero");
  Match m = match();
  steps();
  m.hero.stats->DoDamage(150, 1);
  EXPECT_EQ(offer.calls, 0);
  EXPECT_EQ(m.hero.stats->sendMetr, 1);
  // The hero's fall is not added to deathNum, unlike that of the lone fighter in the first test.
  EXPECT_EQ(config->deathNum, 0);
  EXPECT_TRUE(m.hero.stats->destroying());
}

TEST_F(StatsTest, HealingShowsANumberOnlyAboveFourAndStopsAtFullHealth) {
  Object& text = *world.create("restoreHp");
  text.add<engine::TextLabel>();
  // The template stays disabled so that it does not act itself. RestoreHp copies it and enables
  // the effect on the copy.
  text.add<game::dmgTextEffect>().setEnabled(false);
  Fighter f = fighter({});
  f.stats->SetHpBar(f.bar->ref());
  f.body->setPosition({2, 1, 0});
  steps();
  f.stats->hp = 50;

  // Exactly 4 is still silent: health goes from 50 to 54 and the bar to 54 / 100, but no number is
  // created.
  f.stats->RestoreHp(4);
  EXPECT_EQ(f.stats->hp, 54);
  EXPECT_FALSE(world.tryFind("restoreHp(Clone)"));
  EXPECT_FLOAT_EQ(f.bar->localScale().x, 0.54f);

  f.stats->RestoreHp(4.5f);
  EXPECT_FLOAT_EQ(f.stats->hp, 58.5f);
  Object* number = world.tryFind("restoreHp(Clone)").get();
  ASSERT_NE(number, nullptr);
  // The label drops the fraction while health keeps it, so 4.5 shows as "+4" and health becomes
  // 58.5.
  EXPECT_EQ(number->require<engine::TextLabel>().text, "+4");
  EXPECT_TRUE(number->require<game::dmgTextEffect>().enabled());
  EXPECT_NEAR(number->position().x, 2, 1e-4f);
  // The number appears 3.5 above the body, which was placed at height 1.
  EXPECT_NEAR(number->position().y, 4.5f, 1e-4f);

  f.stats->RestoreHp(60);
  EXPECT_EQ(f.stats->hp, 100);
  // Health above the maximum is pulled down to it by healing, so 120 + 5 ends at 100.
  f.stats->hp = 120;
  f.stats->RestoreHp(5);
  EXPECT_EQ(f.stats->hp, 100);
}

TEST_F(StatsTest, HealingBeyondTheIntegerRangeShowsTheLargestWholeNumber) {
  Object& text = *world.create("restoreHp");
  text.add<engine::TextLabel>();
  text.add<game::dmgTextEffect>().setEnabled(false);
  Fighter f = fighter({});
  steps();
  f.stats->hp = 50;
  // Converting a float beyond the int range is undefined in C++, so the amount must be limited
  // before it becomes text. The label then shows 2147483647, the largest 32-bit int.
  f.stats->RestoreHp(1e12f);  // a hit with a huge lifesteal
  EXPECT_EQ(f.stats->hp, 100);
  Object* number = world.tryFind("restoreHp(Clone)").get();
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->require<engine::TextLabel>().text, "+2147483647");
}

// Story bots below level 17 carry a negative regeneration; ticking it must
// not drain a fighter below zero without the fall that a hit would bring.
TEST_F(StatsTest, NegativeRegenerationTakesNothing) {
  Fighter f = fighter({});
  f.stats->SetHpBar(f.bar->ref());
  steps();
  f.stats->hp = 3;
  f.stats->regenHp = -5.2f;
  // 255 steps are 5.1 s, enough for one regeneration tick, which would otherwise take 3 to -2.2.
  steps(255);
  EXPECT_EQ(f.stats->hp, 3);
  f.stats->RestoreHp(-10);
  EXPECT_EQ(f.stats->hp, 3);
  EXPECT_GE(f.bar->localScale().x, 0);
}

TEST_F(StatsTest, RegenerationHealsEveryFiveSecondsOfGameTime) {
  Fighter f = fighter({});
  steps();
  f.stats->hp = 50;
  f.stats->regenHp = 3;
  // 245 steps are 4.9 s, just short of the first tick, and 10 more bring it to 5.1 s, so exactly
  // one portion of 3 arrives.
  steps(245);
  EXPECT_EQ(f.stats->hp, 50);
  steps(10);
  EXPECT_EQ(f.stats->hp, 53);
  world.setTimeScale(0);
  // These frames add up to 8 s of real time, more than a full interval, yet nothing heals because
  // game time stands still.
  for (int i = 0; i < 400; ++i) world.frame(0.02f);
  EXPECT_EQ(f.stats->hp, 53);
}

TEST_F(StatsTest, FullHealthZeroGivesAnEmptyBarInsteadOfDividingByZero) {
  Fighter f = fighter({});
  steps();
  f.stats->hp = 0;
  f.stats->SetHpBar(f.bar->ref());
  // coefHp is 1 / maxHp, the factor that turns health into bar width. For a full health of zero it
  // must be 0, because 0 times infinity would put NaN into the scale.
  EXPECT_EQ(f.stats->coefHp, 0);
  EXPECT_EQ(f.stats->maxHp, 0);
  f.stats->hp = -5;
  f.stats->SetHpMax();
  EXPECT_EQ(f.stats->coefHp, 0);
  f.stats->hp = 0;
  f.stats->DoDamage(0, 0);
  EXPECT_EQ(f.bar->localScale().x, 0);
  EXPECT_FALSE(std::isnan(f.bar->localScale().x));
}

TEST_F(StatsTest, TheFirstBoundBarStaysAndEveryBindingResetsFullHealth) {
  Fighter f = fighter({});
  Object& other = *world.create("other");
  f.stats->hp = 80;
  f.stats->SetHpBar(f.bar->ref());
  f.stats->hp = 40;
  // The second call does not replace the bar, but it does take the current health of 40 as the new
  // full health, with 1 / 40 as the factor.
  f.stats->SetHpBar(other.ref());
  EXPECT_EQ(f.stats->hpBar, f.bar->ref());
  EXPECT_EQ(f.stats->maxHp, 40);
  EXPECT_FLOAT_EQ(f.stats->coefHp, 1 / 40.0f);
  f.stats->hp = 70;
  // SetMaxHp changes only maxHp. The bar's factor stays at 1 / 40 from the last binding.
  f.stats->SetMaxHp();
  EXPECT_EQ(f.stats->maxHp, 70);
  EXPECT_FLOAT_EQ(f.stats->coefHp, 1 / 40.0f);
}

TEST_F(StatsTest, KnockBackPushesBodyAndHeldWeapon) {
  Fighter f = fighter({});
  Object& stick = *world.create("Stick");
  stick.setPosition({5, 0, 0});
  stick.add<Rigidbody2D>().setMass(2);
  steps();
  rb(*f.body).setMass(1);
  f.control->SetWeapon(stick.ref());
  f.stats->AddVelocity({4, -2});
  // With these masses the body gets half of the given vector and the held stick a fifth: 4 becomes
  // 2 and 0.8. The speeds are read before any step, so the simulation cannot alter them.
  EXPECT_NEAR(rb(*f.body).velocity().x, 2, 1e-4f);
  EXPECT_NEAR(rb(*f.body).velocity().y, -1, 1e-4f);
  EXPECT_NEAR(rb(stick).velocity().x, 0.8f, 1e-4f);
  EXPECT_NEAR(rb(stick).velocity().y, -0.4f, 1e-4f);
}

TEST_F(StatsTest, OnlyHitsOnThePlayersFighterShakeTheCamera) {
  Match m = match();
  steps();
  auto& shake = world.find("Main Camera")->require<game::CameraShake>();
  // The opponent is hit first, since a shake left over from the hero's hit would hide a wrong one
  // here. The hero's 8 damage then gives 8 × 0.05 = 0.4.
  m.enemy.stats->DoDamage(8, 1);
  EXPECT_LE(shake.shakeStrange, 0);
  m.hero.stats->DoDamage(8, 1);
  EXPECT_FLOAT_EQ(shake.shakeStrange, 0.4f);
}

TEST_F(StatsTest, DisarmAndDeathDropTheWeapon) {
  Fighter f = fighter({});
  f.stats->SetHpBar(f.bar->ref());
  steps();
  Object& stick = weapon(*f.body);
  f.stats->DisarmCharacter();
  EXPECT_FALSE(stick.require<engine::DistanceJoint2D>().enabled());
  EXPECT_FALSE(stick.require<game::WeaponMain>().player);
  EXPECT_FALSE(f.control->weapon);

  // The first weapon has been let go, so a second one is needed to show that a lethal hit also
  // releases what the fighter holds.
  Object& other = weapon(*f.body);
  f.stats->DoDamage(200, 1);
  EXPECT_FALSE(other.require<engine::DistanceJoint2D>().enabled());
  EXPECT_NE(other.get<game::OnWeapon>(), nullptr);
}

// In Box2D, fixtures that share a negative group index never collide with each other. Body and
// limbs of one fighter therefore pass through one another, while a different number for each
// fighter leaves contact between them possible.
TEST_F(StatsTest, EachFighterKeepsItsPartsInANegativeGroupOfItsOwn) {
  FighterOptions a, b;
  a.limb = b.limb = true;
  b.at = {4, 0};
  Fighter one = fighter(a), two = fighter(b);
  steps();
  const int g1 = one.body->require<engine::Collider2D>().group;
  const int g2 = two.body->require<engine::Collider2D>().group;
  EXPECT_LT(g1, 0);
  EXPECT_LT(g2, 0);
  EXPECT_NE(g1, g2);
  EXPECT_EQ(one.limb->require<engine::Collider2D>().group, g1);
  EXPECT_EQ(two.limb->require<engine::Collider2D>().group, g2);
  // The group on the component has no effect until it reaches the Box2D fixture's filter, so the
  // fixture is checked as well.
  EXPECT_EQ(
      box2dFixtures(one.limb->require<engine::Collider2D>()).front()->GetFilterData().groupIndex,
      g1);
}

}  // namespace
}  // namespace fighter_testing
