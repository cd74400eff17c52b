// Weapons in the fight: hits and the numbers they show, critical hits, the hit
// cooldown, the holder's own body, dropping and picking up, knock-back,
// disarm, lifesteal, camera shake, burning and the auras.
#include <algorithm>
#include <utility>
#include <vector>

#include "game/fight/weapon_fixture.h"

namespace weapon_testing {
namespace {

// Every test here begins with the hero holding the weapon and the enemy unhurt. The weapon and the
// fighters are made by the member initialisers, before the constructor body runs.
struct Hits : WeaponTest {
  Match m = match();
  Weapon w = weapon();

  // One frame passes before the pick-up so the new components can start. The pick-up contact
  // itself begins a cooldown, and pickUp waits it out, so the first touch of a test counts.
  Hits() {
    steps();
    pickUp(w, m.hero);
  }
  // Fails the test when there is not exactly one number, but still returns the first if there are
  // several. Callers assert on null before using it.
  Object* onlyNumber() {
    auto all = numbers();
    EXPECT_EQ(all.size(), 1u);
    return all.empty() ? nullptr : all.front();
  }
};

// The damage dealt is speed / 10 × weapon damage × 0.7, while the text shows its whole part.
struct SpeedCase {
  Vec2 velocity;
  float damage;
  float dealt;
  const char* shown;
};

TEST_F(Hits, DamageFollowsTheWeaponsSpeedAndTheNumberShowsItWhole) {
  // The second case has the length of (12, -16), which is 20, so it must deal the same as the
  // first. The third gives 15 / 10 × 7 × 0.7 = 7.35.
  const SpeedCase cases[] = {
      {{20, 0}, 10, 14, "14"},    // 20 / 10 × 10 × 0.7
      {{12, -16}, 10, 14, "14"},  // the speed, whatever the direction
      {{0, 15}, 7, 7.35f, "7"},   // cut toward zero
  };
  for (const SpeedCase& c : cases) {
    SCOPED_TRACE(c.shown);
    // Health goes back to 100 in each round, so the loss is measured from the same start and never
    // adds up.
    m.enemy.stats->hp = 100;
    w.main->damage = c.damage;
    touch(w, *m.enemy.body, c.velocity);
    EXPECT_NEAR(m.enemy.stats->hp, 100 - c.dealt, 1e-4);
    Object* number = onlyNumber();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->require<engine::TextLabel>().text, c.shown);
    // The template's effect is switched off; the copy must have it switched on, or the number
    // would never fade.
    EXPECT_TRUE(number->require<game::dmgTextEffect>().enabled());
    EXPECT_EQ(number->position(), w.object->position());
    pass(2);  // the cooldown runs out and the number fades away
  }
  EXPECT_EQ(world.totalFailures(), 0);
}

TEST_F(Hits, ACriticalHitMultipliesByTheRaisedFactorAndShowsAnExclamation) {
  EXPECT_FLOAT_EQ(w.main->critDamage, 2.0f);  // designer 0.5, raised by 1.5
  // A chance of 100 takes the randomness out, so every counted hit is critical.
  w.main->chanceCrit = 100;
  touch(w, *m.enemy.body, {20, 0});
  // 20 / 10 × 10 × 0.7 = 14, doubled by the factor of 2.
  EXPECT_FLOAT_EQ(m.enemy.stats->hp, 100 - 28);
  Object* number = onlyNumber();
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->require<engine::TextLabel>().text, "!28");
  EXPECT_EQ(number->require<engine::TextLabel>().color, (engine::Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(number->localScale().x, 1.2f);

  // The first number has to be gone and the cooldown over, or onlyNumber would find two copies or
  // the next touch would be ignored.
  pass(2);
  m.enemy.stats->hp = 100;
  w.main->damage = 27.0714f;  // 10 / 10 × 27.0714 × 0.7 × 2 = 37.9
  touch(w, *m.enemy.body, {10, 0});
  EXPECT_NEAR(m.enemy.stats->hp, 100 - 37.9f, 1e-3);
  number = onlyNumber();
  ASSERT_NE(number, nullptr);
  // 37.9 is cut, not rounded, just as for a plain hit.
  EXPECT_EQ(number->require<engine::TextLabel>().text, "!37");
}

TEST_F(Hits, AContactCountsOnlyOncePerHalfSecondAndTheGroundStartsTheWait) {
  touch(w, *m.enemy.body, {20, 0});
  EXPECT_FLOAT_EQ(m.enemy.stats->hp, 86);
  pass(0.3f);
  // This contact comes too early and is ignored. It must not restart the wait either: the next one
  // lands 0.2 s after it, yet counts because 0.5 s have passed since the real hit.
  touch(w, *m.enemy.body, {20, 0});
  EXPECT_FLOAT_EQ(m.enemy.stats->hp, 86);
  pass(0.2f);  // 0.5 s after the hit: the wait is over
  touch(w, *m.enemy.body, {20, 0});
  EXPECT_FLOAT_EQ(m.enemy.stats->hp, 72);

  pass(0.52f);
  // The ground takes no damage but still starts the cooldown, so the touch on the enemy right
  // after it changes nothing and health stays at 72.
  Object& ground = *world.create("Ground");
  touch(w, ground, {20, 0});
  touch(w, *m.enemy.body, {20, 0});
  EXPECT_FLOAT_EQ(m.enemy.stats->hp, 72);
  pass(0.52f);
  touch(w, *m.enemy.body, {20, 0});
  EXPECT_FLOAT_EQ(m.enemy.stats->hp, 58);
}

TEST_F(Hits, TheHoldersOwnBodyTakesNothingAndEndsTheHitEffectAtOnce) {
  FighterOptions o;
  o.name = "Limbed";
  o.limb = true;
  o.at = {-10, 0};
  Fighter f = fighter(o);
  f.limb->setTag("Hero");
  // A second weapon for a second fighter, placed 10 units away from the hero's, so the shared pair
  // stays out of this test.
  Weapon own = weapon("Own", {-10, 50});
  steps();
  pickUp(own, f);
  // The body and a separate limb of the same fighter are tried in turn. The wait at the end of
  // each round matters: without it the limb's contact would fall into the cooldown and prove
  // nothing about the holder.
  for (Object* part : {f.body, f.limb}) {
    touch(own, *part, {20, 0});
    EXPECT_FLOAT_EQ(f.stats->hp, 100);
    // Read in the same frame as the contact, so the value was set by the contact itself and not by
    // a timer running down.
    EXPECT_FLOAT_EQ(own.main->timerHitEffect, -15);
    EXPECT_FALSE(own.trail->parent());  // left where it was
    pass(0.52f);
  }
  EXPECT_TRUE(numbers().empty());
}

TEST_F(Hits, AContactShowsTheTrailAtTheHeadUntilItRunsOut) {
  touch(w, *m.enemy.body, {20, 0});
  EXPECT_EQ(w.trail->parent(), w.object->ref());
  // The head lies one unit below the weapon's origin, and the auras are attached at the same
  // place.
  EXPECT_EQ(w.trail->localPosition(), Vec3(0, -1, 0));
  EXPECT_TRUE(w.trail->require<engine::ParticleEffect>().playing());
  // The two waits bracket the limit: at 0.48 s the trail must still be attached, at 0.52 s it must
  // be free. It is detached and not destroyed, so the pointer stays usable.
  pass(0.48f);
  EXPECT_EQ(w.trail->parent(), w.object->ref());
  pass(0.04f);  // 0.5 s after a hit
  EXPECT_FALSE(w.trail->parent());
}

TEST_F(Hits, AStruckObjectWithoutFighterStatsTakesNoDamage) {
  // Two shapes of the same case: an object with no parent, and a child whose parent is no fighter
  // either. Looking for stats must come up empty in both without a failure.
  Object& post = *world.create("Post");
  post.setTag("ForHit");
  Object& crate = *world.create("Crate");
  Object& lid = *world.create("Lid", crate.ref());
  lid.setTag("ForHit");
  for (Object* target : {&post, &lid}) {
    touch(w, *target, {20, 0});
    pass(0.52f);
  }
  EXPECT_EQ(world.totalFailures(), 0);
  EXPECT_FLOAT_EQ(m.hero.stats->hp, 100);  // no lifesteal either: nothing was dealt
}

TEST_F(Hits, AHitKnocksBackAndMayDisarm) {
  Weapon enemyWeapon = weapon("EnemyBlade", {10, 50});
  steps();
  pickUp(enemyWeapon, m.enemy);
  ASSERT_EQ(m.enemy.control->weapon, enemyWeapon.object->ref());
  // Certain disarm, so the outcome does not hang on the random source.
  w.main->chanceDisarm = 100;
  touch(w, *m.enemy.body, {20, 0});
  // 20 × 0.5 N·s on a body of 1 kg.
  EXPECT_NEAR(rb(*m.enemy.body).velocity().x, 10, 1e-3);
  // A disarm has to undo all three links between fighter and weapon: the fighter's reference, the
  // tether and the weapon's own holder. One left over would leave the weapon half held.
  EXPECT_FALSE(m.enemy.control->weapon);
  EXPECT_FALSE(enemyWeapon.tether->enabled());
  EXPECT_FALSE(enemyWeapon.main->player);
}

TEST_F(Hits, LifestealHealsTheStrikersFighter) {
  // Lowered first so there is room to heal; at full health the gain of 7 might not show.
  m.hero.stats->hp = 50;
  w.main->lifeSteal = 50;
  touch(w, *m.enemy.body, {20, 0});
  EXPECT_FLOAT_EQ(m.hero.stats->hp, 57);  // half of 14
}

// A hit counts as in the back when the victim moves away from the side the weapon is on, and fast
// enough.
struct BackCase {
  Vec2 victimGoing;  // m/s of the victim's body
  Vec2 weaponSide;   // where the weapon's head is, from the victim's body
  float dealt;
};

TEST_F(Hits, BackDamageAddsItsPercentOnlyToAHitInTheBackOfAFighterMovingAway) {
  w.main->backDamage = 50;
  // The weapon's velocity is the same (20, 0) in every case, so the side is told by where the
  // weapon is and not by where it flies. The fourth case has the right directions for a back hit,
  // but 0.5 m/s is below the limit.
  const BackCase cases[] = {
      {{-3, 0}, {1, 0}, 21},     // running left, struck from the right: 14 + 50 %
      {{0, -2}, {0.5f, 1}, 21},  // falling, struck from above
      {{3, 0}, {1, 0}, 14},      // running at the weapon: struck in the front
      {{0.5f, 0}, {-1, 0}, 14},  // too slow to show a back
      {{0, 3}, {1, 0}, 14},      // moving across the blow
  };
  for (const BackCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.victimGoing.x << "," << c.victimGoing.y);
    m.enemy.stats->hp = 100;
    // Read anew each round, because the victim drifts during the wait and the weapon is placed
    // relative to it.
    const engine::Vec3 at = m.enemy.body->position();
    w.object->setPosition({at.x + c.weaponSide.x, at.y + c.weaponSide.y, 0});
    // Set directly before the contact, with no frame in between, so gravity or drag cannot change
    // the direction being tested.
    rb(*m.enemy.body).setVelocity(c.victimGoing);
    touch(w, *m.enemy.body, {20, 0});
    EXPECT_NEAR(m.enemy.stats->hp, 100 - c.dealt, 1e-3);
    pass(2);
  }
}

TEST_F(Hits, AWeaponWhoseHolderFellThisFrameStillHitsAndHealsNobody) {
  Weapon enemyWeapon = weapon("EnemyBlade", {10, 50});
  steps();
  pickUp(enemyWeapon, m.enemy);
  // Not zero on purpose, so that the hit does reach for a fighter to heal, one who is already
  // gone.
  enemyWeapon.main->lifeSteal = 50;
  // No frame may run between this and the touch, since the body and the weapon's link to it would
  // be gone by then.
  m.enemy.stats->DoDamage(100000, 0);  // falls: Stats goes now, the body at the frame's end
  touch(enemyWeapon, *m.hero.body, {20, 0});
  EXPECT_EQ(world.totalFailures(), 0);
  EXPECT_FLOAT_EQ(m.hero.stats->hp, 86);
  Object* number = onlyNumber();
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->require<engine::TextLabel>().text, "14");
}

TEST_F(Hits, OnlyThePlayersHitsShakeTheCamera) {
  auto& shake = world.find("Main Camera")->require<game::CameraShake>();
  touch(w, *m.enemy.body, {5, 0});
  // 3.5 is the damage at 5 m/s, 5 / 10 × 10 × 0.7; the shake takes 0.05 of it.
  EXPECT_FLOAT_EQ(shake.shakeStrange, 3.5f * 0.05f);

  FighterOptions o;
  o.name = "Third";
  o.at = {20, 0};
  Fighter third = fighter(o);
  Weapon botWeapon = weapon("BotBlade", {20, 50});
  steps();
  pickUp(botWeapon, third);
  // Cleared because the hero's hit above left a shake behind, which would hide whether the bot's
  // hit added one.
  shake.shakeStrange = 0;
  touch(botWeapon, *m.enemy.body, {5, 0});
  EXPECT_LT(m.enemy.stats->hp, 100);
  EXPECT_FLOAT_EQ(shake.shakeStrange, 0);
}

// Unlike Hits, the weapon lies free here. The one frame lets it start, which is when it receives
// its tag and its readiness to be taken.
struct Holding : WeaponTest {
  Match m = match();
  Weapon w = weapon();
  Holding() { steps(); }
};

TEST_F(Holding, AFreeWeaponIsTakenByTheFirstFighterWhoTouchesIt) {
  EXPECT_EQ(w.object->tag(), "WeaponFree");
  // Touched at no speed: taking a weapon does not depend on how fast it moves.
  touch(w, *m.enemy.body);
  EXPECT_EQ(m.enemy.control->weapon, w.object->ref());
  EXPECT_EQ(w.main->player, m.enemy.body->ref());
  EXPECT_EQ(w.main->lastPlayer, m.enemy.body->ref());
  EXPECT_TRUE(w.tether->enabled());
  EXPECT_EQ(w.tether->connectedBody, m.enemy.body->ref());
  EXPECT_EQ(w.object->position().xy(), m.enemy.body->position().xy());
  // The pick-up component removes itself once it has done its work, which is also why a later
  // fighter's touch cannot take the weapon away.
  EXPECT_EQ(w.object->get<game::OnWeapon>(), nullptr);
  EXPECT_EQ(w.object->tag(), "WeaponFree");  // the bot brain keeps seeing it

  // The line and the marker are brought up to date by the frame update and not by the contact, so
  // a frame is needed before they are checked.
  steps();
  auto& line = w.object->require<engine::LineRenderer>();
  EXPECT_TRUE(line.enabled());
  EXPECT_EQ(line.point(0).xy(), w.object->position().xy());
  EXPECT_EQ(line.point(1).xy(), m.enemy.body->position().xy());
  EXPECT_FALSE(w.marker->activeSelf());

  touch(w, *m.hero.body);  // the second fighter gets nothing
  EXPECT_FALSE(m.hero.control->weapon);
  EXPECT_EQ(w.main->player, m.enemy.body->ref());
}

TEST_F(Holding, AFighterWhoHoldsAWeaponPicksUpNoOther) {
  pickUp(w, m.hero);
  Weapon second = weapon("Second", {0, 60});
  steps();
  touch(second, *m.hero.body);
  EXPECT_EQ(m.hero.control->weapon, w.object->ref());
  EXPECT_FALSE(second.main->player);
  EXPECT_FALSE(second.tether->enabled());
  // The refused weapon keeps its pick-up component and can still be taken by someone else.
  EXPECT_NE(second.object->get<game::OnWeapon>(), nullptr);
}

TEST_F(Holding, AWeaponPlacedHeldIsTaggedWeaponAndNeedsNoPickUp) {
  Weapon held = weapon("Held", {0, 60});
  // The link is made before the first frame, because a weapon decides at its start whether it is
  // held or free.
  held.tether->connectedBody = m.hero.body->ref();
  held.tether->setEnabled(true);
  steps();
  EXPECT_EQ(held.object->tag(), "Weapon");
  EXPECT_EQ(held.object->get<game::OnWeapon>(), nullptr);
  // A weapon that began the scene held makes others clash, not hurt.
  touch(w, *held.object, {20, 0});
  EXPECT_GE(w.main->timerDamage, 0);
}

TEST_F(Holding, ADroppedWeaponStillHurtsForTwoSecondsAndOnlyThenCanBeTaken) {
  pickUp(w, m.hero);
  m.hero.control->ReleaseWeapon();
  steps();
  EXPECT_EQ(w.object->tag(), "WeaponFree");
  EXPECT_FALSE(w.object->require<engine::LineRenderer>().enabled());

  // One second after the drop the blow still deals its 14, although nobody holds the weapon.
  pass(1);
  touch(w, *m.enemy.body, {20, 0});
  EXPECT_FLOAT_EQ(m.enemy.stats->hp, 86);
  // This wait also runs out the cooldown of the hit above, so the refusal that follows comes from
  // the two seconds after the drop.
  pass(0.5f);
  touch(w, *m.enemy.body);  // 1.5 s after the drop: not yet
  EXPECT_FALSE(m.enemy.control->weapon);
  EXPECT_FALSE(w.marker->activeSelf());

  pass(0.6f);  // past 2 s
  EXPECT_FALSE(w.main->lastPlayer);
  EXPECT_TRUE(w.marker->activeSelf());
  // Same speed as the harmful blow before, but now the weapon is free: it is taken and health
  // stays at 86.
  touch(w, *m.enemy.body, {20, 0});
  EXPECT_EQ(m.enemy.control->weapon, w.object->ref());
  EXPECT_FLOAT_EQ(m.enemy.stats->hp, 86);  // touching a free weapon hurts no one
}

TEST_F(Holding, APickUpWorksThroughARealContact) {
  Weapon lying = weapon("Lying", {10, 3});
  // The fixture makes the collider a trigger. Here it must be solid, and refresh carries the
  // change over to the collider that already exists.
  lying.object->require<engine::Collider2D>().isTrigger = false;
  lying.object->require<engine::Collider2D>().refresh();
  steps();
  // Thrown upward at 10 m/s, the enemy reaches the weapon laid at a height of 3 within the half
  // second.
  rb(*m.enemy.body).setVelocity({0, 10});
  pass(0.5f);
  EXPECT_EQ(m.enemy.control->weapon, lying.object->ref());
  EXPECT_TRUE(lying.tether->enabled());
}

// The enemy gets 1000 health, with the maximum raised to match, so that neither the blows nor the
// fire can kill it while the ticks are counted.
struct Burning : WeaponTest {
  Match m = match();
  Weapon w = weapon();

  Burning() {
    w.main->fireDamage = 8;
    steps();
    pickUp(w, m.hero);
    m.enemy.stats->hp = m.enemy.stats->maxHp = 1000;
  }
  // The damage of each tick with the game time it came at, over seconds.
  std::vector<std::pair<float, float>> ticks(float seconds) {
    std::vector<std::pair<float, float>> out;
    // Adding a half rounds to the nearest whole frame, so a quotient just under a whole number
    // does not lose one.
    const int frames = static_cast<int>(seconds / engine::GameTime::kFixedStep + 0.5f);
    for (int i = 1; i <= frames; ++i) {
      // A tick is seen as a drop in health across a single frame; i counts from 1 because the time
      // belongs to the end of that frame.
      const float before = m.enemy.stats->hp;
      steps();
      if (m.enemy.stats->hp < before)
        out.emplace_back(static_cast<float>(i) * engine::GameTime::kFixedStep,
                         before - m.enemy.stats->hp);
    }
    return out;
  }
};

TEST_F(Burning, TicksEveryTwoSecondsHalvingAndEndsAfterTen) {
  touch(w, *m.enemy.body, {20, 0});
  EXPECT_FLOAT_EQ(m.enemy.stats->hp, 1000 - 14);
  // The burning sits on the fighter's root, while the flame picture hangs on the body.
  ASSERT_NE(m.enemy.root->get<game::fireDamage>(), nullptr);
  EXPECT_FLOAT_EQ(m.enemy.root->get<game::fireDamage>()->dmg, 8);
  Object* flame = m.enemy.body->child("flameEffect(Clone)");
  ASSERT_NE(flame, nullptr);
  EXPECT_EQ(flame->localPosition(), Vec3());
  // Kept as a reference because the raw pointer would dangle once the flame is destroyed; the
  // reference then turns false and can be tested.
  const ObjectRef flameRef = flame->ref();

  // Ticks fall at about 2, 4, 6 and 8 s. Stopping at 9.9 s leaves the fire just short of its end,
  // and the next 0.3 s must bring that end without a fifth tick.
  const auto got = ticks(9.9f);
  const float dealt[] = {8, 4, 2, 1};
  ASSERT_EQ(got.size(), 4u);
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].first, 2.0f * static_cast<float>(i + 1), 0.1f);
    EXPECT_FLOAT_EQ(got[i].second, dealt[i]);
  }
  EXPECT_NE(m.enemy.root->get<game::fireDamage>(), nullptr);
  EXPECT_TRUE(flameRef);
  EXPECT_TRUE(ticks(0.3f).empty());  // 10 s after it was set
  EXPECT_EQ(m.enemy.root->get<game::fireDamage>(), nullptr);
  EXPECT_FALSE(flameRef);
}

TEST_F(Burning, TheFlamesGoOutWithAFighterWhoDies) {
  touch(w, *m.enemy.body, {20, 0});
  ASSERT_NE(m.enemy.root->get<game::fireDamage>(), nullptr);
  // The burning loses the Stats it was draining and must end by itself without recording a
  // failure.
  m.enemy.stats->DoDamage(100000, 0);  // dies: its Stats goes
  steps(150);
  EXPECT_EQ(m.enemy.root->get<game::fireDamage>(), nullptr);
  EXPECT_EQ(world.failures("fireDamage"), 0);
}

TEST_F(Burning, ABurningFighterCatchesFireAgainOnlyOnceTheFireIsOut) {
  // Counts the flame copies on the body, since a second fire could add another one next to the
  // first.
  auto flames = [&] {
    return std::count_if(m.enemy.body->children().begin(), m.enemy.body->children().end(),
                         [](ObjectRef c) { return c->name() == "flameEffect(Clone)"; });
  };
  touch(w, *m.enemy.body, {20, 0});
  pass(5);
  touch(w, *m.enemy.body, {20, 0});
  ASSERT_EQ(m.enemy.root->getAll<game::fireDamage>().size(), 1u);
  // 8 is halved twice. A fire started afresh by the second hit would stand at 8 again.
  EXPECT_FLOAT_EQ(m.enemy.root->get<game::fireDamage>()->dmg, 2);  // ticked at 2 and 4 s
  EXPECT_EQ(flames(), 1);

  // 5 + 5.2 s is past the ten seconds of the first fire, so the next hit may light a new one at
  // full strength.
  pass(5.2f);
  ASSERT_EQ(m.enemy.root->get<game::fireDamage>(), nullptr);
  touch(w, *m.enemy.body, {20, 0});
  ASSERT_NE(m.enemy.root->get<game::fireDamage>(), nullptr);
  EXPECT_FLOAT_EQ(m.enemy.root->get<game::fireDamage>()->dmg, 8);
  EXPECT_EQ(flames(), 1);
}

struct AuraCase {
  float fire, stun, disarm;
  std::vector<std::string> shown;
};

struct Auras : WeaponTest {
  Match m = match();
};

TEST_F(Auras, AppearOnceASecondAfterStartAsTheValuesCallForThem) {
  // The names are compared in order, so the last case also fixes the sequence in which the auras
  // are attached: fire, stun, disarm.
  const AuraCase cases[] = {
      {0, 1, 0, {}},
      {5, 1, 0, {"fireWeapon(Clone)"}},
      {0, 1.5f, 0, {}},  // a stun of exactly 1.5 is not a hard one
      {0, 1.51f, 0, {"electicWeapon(Clone)"}},
      {0, 1, 15, {}},
      {0, 1, 16, {"sunWeapon(Clone)"}},
      {3, 2, 20, {"fireWeapon(Clone)", "electicWeapon(Clone)", "sunWeapon(Clone)"}},
  };
  // All weapons are made before the first frame, so they share one start time and a single wait
  // serves every case.
  std::vector<Weapon> weapons;
  for (const AuraCase& c : cases) {
    Weapon w = weapon("W" + std::to_string(weapons.size()));
    w.main->fireDamage = c.fire;
    w.main->stunCoeficient = c.stun;
    w.main->chanceDisarm = c.disarm;
    weapons.push_back(w);
  }
  // Looks only at children named as copies, which leaves out the weapon's own "freeWeapon" and
  // "effectHitWeapon".
  auto auras = [](const Weapon& w) {
    std::vector<std::string> out;
    for (ObjectRef c : w.object->children())
      if (c->name().ends_with("(Clone)")) {
        EXPECT_EQ(c->localPosition(), Vec3(0, -1, 0));
        out.push_back(c->name());
      }
    return out;
  };
  // 0.98 s and then 1.02 s bracket the second after which the auras appear.
  pass(0.98f);
  for (const Weapon& w : weapons) EXPECT_TRUE(auras(w).empty());
  pass(0.04f);
  for (size_t i = 0; i < weapons.size(); ++i) EXPECT_EQ(auras(weapons[i]), cases[i].shown) << i;
  // A later look must find the same lists, so the auras are put on once and not again with each
  // second.
  pass(2);
  for (size_t i = 0; i < weapons.size(); ++i) EXPECT_EQ(auras(weapons[i]), cases[i].shown) << i;
}

}  // namespace
}  // namespace weapon_testing
