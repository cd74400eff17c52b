// The player's weapon in a fight: the equipped item's template laid free at
// the spawner, with the skills, fire runes and record bonuses applied once;
// a bad record stops at its bad field.
#include <set>
#include <string>

#include "game/fight/additional_stats.h"
#include "game/fight/weapon_fixture.h"
#include "game/fight/weapon_respawn.h"
#include "game/profile/keys.h"

namespace weapon_testing {
namespace {

namespace keys = game::keys;

// The store holds the skills and runes for the whole fixture, while each test supplies its own
// item record through spawn.
struct Upgrades : WeaponTest {
  Match m = match();
  game::WeaponCollector* catalogue = nullptr;

  Upgrades() {
    Object& collector = *world.create("_WeaponCollector");
    catalogue = &collector.add<game::WeaponCollector>();
    // The order matters: the first field of a record is an index into this list, so 1 means
    // "Saber" and 2 is already outside.
    catalogue->Weapons = {weaponTemplate("Club"), weaponTemplate("Saber")};
    // The equipped weapon is named by its item key, "3". The record and the fire runes are both
    // looked up under that key, not under the catalogue index.
    store.setString(keys::kWeapon, "3");
    store.setInt(keys::kCritDamage, 2);
    store.setInt(keys::kLifeSteal, 4);
    store.setInt(keys::kBackDamage, 3);
    store.setInt(keys::fireUpgradeKey("3"), 2);
  }

  // The base values are not zero, so a bonus that is added can be told from one that replaces: a
  // crit chance of 5 with a bonus of 2 must give 7.
  ObjectRef weaponTemplate(const std::string& name) {
    Object& t = *world.createTemplate(name);
    auto& main = t.add<WeaponMain>();
    main.damage = 10;
    main.critDamage = 0.5f;
    main.chanceCrit = 5;
    main.chanceDisarm = 3;
    main.lifeSteal = 1;
    auto& body = t.add<Rigidbody2D>();
    body.setMass(1);
    body.setDrag(0.03f);
    t.add<engine::Collider2D>().isTrigger = true;
    t.add<DistanceJoint2D>().setEnabled(false);
    t.add<engine::LineRenderer>();
    t.add<engine::AudioSource>();
    t.add<game::OnWeapon>();
    return t.ref();
  }

  // Lays out the equipped weapon with the record stored under item "3"; the
  // copy, or nullptr when none was made.
  Object* spawn(const std::string& record, Vec3 at = {4, 2, 0}, float rotation = 30) {
    store.setString("3", record);
    // Remembers the root objects from before, so that a weapon left by the fixture is not mistaken
    // for the new copy.
    std::set<uint32_t> before;
    for (ObjectRef r : world.roots()) before.insert(r.index());
    Object& spawner = *world.create("weaponSpawn");
    spawner.setPosition(at);
    spawner.setRotation(rotation);
    spawner.add<game::weaponRespawn>();
    // Several frames, as the spawner has to make the copy first and the copy then applies its own
    // bonuses.
    steps(3);
    for (ObjectRef r : world.roots())
      if (!before.count(r.index()) && r->get<WeaponMain>()) return r.get();
    return nullptr;
  }
};

TEST_F(Upgrades, TheEquippedWeaponLiesFreeAtTheSpawnerWithItsBonuses) {
  Object* copy = spawn("1;0;0;5;2;20;1;-50;5");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Saber(Clone)");
  EXPECT_EQ(copy->position(), Vec3(4, 2, 0));
  EXPECT_FLOAT_EQ(copy->rotation(), 30);
  EXPECT_EQ(copy->tag(), "WeaponFree");
  // Both helpers must be gone, the spawner's component and the one that applied the bonuses; one
  // left behind could do its work twice.
  EXPECT_FALSE(world.find("weaponSpawn")->get<game::weaponRespawn>());
  EXPECT_EQ(copy->get<game::AdditionalStats>(), nullptr);

  const auto& w = copy->require<WeaponMain>();
  // From the record: damage 10 + 5, crit 5 + 2, stun 1 raised by 20 %, disarm 3 + 1. The last two
  // fields are scaled: -50 changes the drag by -0.05, and 5 adds 0.5 to the mass.
  EXPECT_FLOAT_EQ(w.damage, 15);
  EXPECT_FLOAT_EQ(w.chanceCrit, 7);
  EXPECT_FLOAT_EQ(w.stunCoeficient, 1.2f);
  EXPECT_FLOAT_EQ(w.chanceDisarm, 4);
  EXPECT_FLOAT_EQ(w.critDamage, 0.5f + 1.5f + 0.3f);  // 0.15 per "critDamage" level
  // The template's 1 plus one for each of the four skill levels.
  EXPECT_FLOAT_EQ(w.lifeSteal, 5);
  EXPECT_FLOAT_EQ(w.backDamage, 15);  // 5 % per "backDamage" level
  EXPECT_FLOAT_EQ(w.fireDamage, 6);   // 3 per fire rune
  const auto& body = copy->require<Rigidbody2D>();
  EXPECT_FLOAT_EQ(body.drag(), 0.001f);  // 0.03 - 0.05, floored
  EXPECT_FLOAT_EQ(body.mass(), 1.5f);
  EXPECT_EQ(world.totalFailures(), 0);
}

// The values default to zero because a case that makes no weapon never reads them.
struct RecordCase {
  const char* record;
  bool spawned;
  float damage = 0, crit = 0, stun = 0, disarm = 0, drag = 0, mass = 0;
};

TEST_F(Upgrades, ABadRecordStopsAtItsBadFieldAndKeepsWhatCameBefore) {
  // Fields are applied from left to right. In the fourth case the last number is 2 to the power of
  // 32, so the mass stays at 1 while the drag before it has already changed.
  const RecordCase cases[] = {
      {"1;0;0;5;2;20;1;10;5", true, 15, 7, 1.2f, 4, 0.04f, 1.5f},
      {"1;0;0;5", true, 15, 5, 1, 3, 0.03f, 1},                            // short
      {"1;0;0;5;2;x;1;-50;5", true, 15, 7, 1, 3, 0.03f, 1},                // not a number
      {"1;0;0;5;2;20;1;-50;4294967296", true, 15, 7, 1.2f, 4, 0.001f, 1},  // beyond 32 bits
      {"1;crafted;0;5;2;20;1;-50;5", true, 15, 7, 1.2f, 4, 0.001f, 1.5f},  // the origin is text
      {"2;0;0;0;0;0;0;0;0", false},                                        // outside the catalogue
      {"-1;0;0;0;0;0;0;0;0", false},
      {"", false},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.record);
    // Failures add up over the cases, so each one is measured against the count before it; a
    // record that makes no weapon must add exactly one.
    const int failuresBefore = world.totalFailures();
    Object* copy = spawn(c.record);
    ASSERT_EQ(copy != nullptr, c.spawned);
    if (!copy) {
      EXPECT_EQ(world.totalFailures(), failuresBefore + 1);
      continue;
    }
    steps(5);  // the set-up ran once, also when it stopped early
    const auto& w = copy->require<WeaponMain>();
    // The skills and fire runes do not depend on the record, so they are the same even where it
    // stops early.
    EXPECT_FLOAT_EQ(w.critDamage, 2.3f);
    EXPECT_FLOAT_EQ(w.fireDamage, 6);
    EXPECT_FLOAT_EQ(w.damage, c.damage);
    EXPECT_FLOAT_EQ(w.chanceCrit, c.crit);
    EXPECT_FLOAT_EQ(w.stunCoeficient, c.stun);
    EXPECT_FLOAT_EQ(w.chanceDisarm, c.disarm);
    EXPECT_FLOAT_EQ(copy->require<Rigidbody2D>().drag(), c.drag);
    EXPECT_FLOAT_EQ(copy->require<Rigidbody2D>().mass(), c.mass);
    EXPECT_EQ(copy->get<game::AdditionalStats>(), nullptr);
    world.destroy(copy->ref());
  }
}

TEST_F(Upgrades, TheSetUpWaitsForTheFirstFrameThatHasPassed) {
  world.setTimeScale(0);
  // With time standing still the copy is made, but its bonuses wait: the helper stays attached and
  // damage remains at the template's 10 until one frame with game time has run.
  Object* copy = spawn("1;0;0;5;0;0;0;0;0");
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->get<game::AdditionalStats>(), nullptr);
  EXPECT_FLOAT_EQ(copy->require<WeaponMain>().damage, 10);
  world.setTimeScale(1);
  steps();
  EXPECT_FLOAT_EQ(copy->require<WeaponMain>().damage, 15);
}

}  // namespace
}  // namespace weapon_testing
