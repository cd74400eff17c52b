/*
 * Checks the gear and strength that SetBotParams, SetBotStoryMode and SetBotSurvival give a bot as
 * it wakes up: difficulty, weapon, skin, and bonuses to weapon and fighter. Their input is the
 * stored winCoef, the stored story level or the controller's kill count, and it has to be set
 * before the bot is created. The results are random, so tests of a range create 300 bots, collect
 * one value from each in a Spread and compare the smallest and largest seen with the expected
 * ends.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "game/opponents/opponent_fixture.h"
#include "game/opponents/set_bot_params.h"
#include "game/opponents/set_bot_story_mode.h"
#include "game/opponents/set_bot_survival.h"
#include "game/profile/keys.h"

namespace opponent_testing {
namespace {

using game::WeaponMain;

constexpr int kSamples = 300;

// One outfitted bot as its creation left it.
struct Outfitted {
  Fighter f;
  int difficult;
  int winCoef;
  WeaponMain* weapon;  // the created weapon, or nullptr
  int weaponNumber;    // -1 without a weapon
  int skin;
  float hpGain;  // over the template and the skin's bonus
};

// The smallest and largest of the values seen.
struct Spread {
  // The limits start the wrong way round, so the first value added becomes both smallest and
  // largest.
  float lo = std::numeric_limits<float>::max();
  float hi = std::numeric_limits<float>::lowest();
  void add(float v) {
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
};

// Every value lies in [a, b], and the values reach close to both ends.
void expectSpans(const Spread& s, float a, float b, const char* what) {
  // A tenth of the range is allowed at each end. For damage from 7 to 22.5 that is 1.55, so some
  // bot must get 8.55 or less and some bot 20.95 or more.
  const float slack = 0.1f * (b - a);
  EXPECT_GE(s.lo, a - 1e-4f) << what;
  EXPECT_LE(s.hi, b + 1e-4f) << what;
  EXPECT_LE(s.lo, a + slack) << what;
  EXPECT_GE(s.hi, b - slack) << what;
}
// Whole numbers: exactly a..b.
void expectRange(const Spread& s, int a, int b, const char* what) {
  // Both ends must really turn up. The widest whole-number range checked with this has 18 values,
  // and 300 even draws miss a given one of them only about 4 times in a hundred million.
  EXPECT_EQ(s.lo, static_cast<float>(a)) << what;
  EXPECT_EQ(s.hi, static_cast<float>(b)) << what;
}

struct Outfitting : OpponentTest {
  int made = 0;

  // A bot whose main body carries T, set up by configure before it wakes.
  template <class T, class Configure>
  Outfitted outfit(Configure&& configure) {
    // Bots stand 10 apart, so that the search by position below finds only the weapon of the bot
    // just made.
    const Vec2 at{10.0f * static_cast<float>(made++), 0};
    // The -1 gives the fighter a BOT without a valid difficulty; the component added here has to
    // replace it.
    Fighter f = fighter("Enemy", at, -1, [&](Object& body) { configure(body.add<T>()); });
    Outfitted o{f, f.brain().Difficult, f.body->require<T>().winCoef, nullptr, -1, -1, 0};
    for (ObjectRef r : world.roots()) {
      const std::string& name = r->name();
      // A created weapon is known by its name and by lying exactly on the main body. That holds
      // because no frame has run yet and nothing has moved. From "w14(Clone)" stoi reads 14 and
      // stops at the bracket.
      if (name.size() > 7 && name.ends_with("(Clone)") && name[0] == 'w' &&
          r->position() == f.body->position()) {
        o.weapon = &r->require<WeaponMain>();
        o.weaponNumber = std::stoi(name.substr(1));
      }
    }
    const std::string& art = f.body->require<engine::SpriteRenderer>().art.id;
    // The skin number follows the four letters of "skin": "skin2/body" gives 2.
    o.skin = std::stoi(art.substr(4));
    // The skin's own bonus is taken off, so a bot with skin 0 and 45 health has a gain of 45 - 100
    // - 5 = -60.
    o.hpGain = f.stats().hp - kTemplateHp - skinBonus(o.skin);
    return o;
  }
  template <class T, class Configure>
  std::vector<Outfitted> outfits(Configure&& configure, int n = kSamples) {
    std::vector<Outfitted> out;
    for (int i = 0; i < n; ++i) out.push_back(outfit<T>(configure));
    return out;
  }
  std::vector<Outfitted> arena(int winCoef, bool mode5 = false, bool noweapon = false) {
    store.setInt(game::keys::kWinCoef, winCoef);
    return outfits<game::SetBotParams>([&](game::SetBotParams& p) {
      p.mode5 = mode5;
      p.noweapon = noweapon;
    });
  }
  std::vector<Outfitted> story(const std::string& level, bool noweapon = false) {
    store.setString(game::keys::kStoryLevel, level);
    return outfits<game::SetBotStoryMode>([&](game::SetBotStoryMode& p) { p.noweapon = noweapon; });
  }
  std::vector<Outfitted> survival(int kills) {
    config->deathNum = kills;
    return outfits<game::SetBotSurvival>([](game::SetBotSurvival&) {});
  }
};

template <class Field>
Spread spread(const std::vector<Outfitted>& bots, Field field) {
  Spread s;
  for (const Outfitted& o : bots) s.add(static_cast<float>(field(o)));
  return s;
}

// Exact float comparison is right here: a weapon without bonuses keeps the very values of its
// template.
bool weaponIsTemplate(const WeaponMain& w) {
  return w.damage == kTemplateDamage && w.chanceDisarm == 0 && w.chanceCrit == 0 &&
         w.critDamage == 0 && w.stunCoeficient == kTemplateStun && w.lifeSteal == 0 &&
         w.fireDamage == 0;
}
bool fighterIsTemplate(const Outfitted& o) {
  const Stats& s = o.f.stats();
  return o.hpGain == 0 && s.maxHp == s.hp && s.stunResist == 0 && s.chanceRevive == 0 &&
         s.regenHp == 0;
}

// What one stored winCoef must lead to; the from and to fields are inclusive ends that both have
// to occur. The two flags apply to each bot of the row: every one must differ from its template,
// or none may.
struct ArenaRow {
  const char* name;
  int winCoef;
  bool mode5;
  bool noweapon;
  int difficultFrom, difficultTo;
  int weaponFrom, weaponTo;  // -1: no weapon
  int skinFrom, skinTo;
  bool weaponBonus;
  bool fighterBonus;
};

struct Arena : Outfitting, ::testing::WithParamInterface<ArenaRow> {};

TEST_P(Arena, RollsTheRowOfWinCoef) {
  const ArenaRow& row = GetParam();
  const std::vector<Outfitted> bots = arena(row.winCoef, row.mode5, row.noweapon);
  expectRange(spread(bots, [](const Outfitted& o) { return o.difficult; }), row.difficultFrom,
              row.difficultTo, "Difficult");
  expectRange(spread(bots, [](const Outfitted& o) { return o.weaponNumber; }), row.weaponFrom,
              row.weaponTo, "weapon");
  expectRange(spread(bots, [](const Outfitted& o) { return o.skin; }), row.skinFrom, row.skinTo,
              "skin");
  for (const Outfitted& o : bots) {
    // A stored value above 15 is played as 15, which the row with 16 covers.
    ASSERT_EQ(o.winCoef, std::min(row.winCoef, 15));
    ASSERT_FALSE(o.f.control().startFight) << "arena bots wait for the controller";
    if (o.weapon) {
      ASSERT_EQ(weaponIsTemplate(*o.weapon), !row.weaponBonus);
    }
    ASSERT_EQ(fighterIsTemplate(o), !row.fighterBonus);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Outfit, Arena,
    ::testing::Values(
        ArenaRow{"FirstFight", 6, false, false, 9, 9, 0, 14, 0, 4, false, false},
        ArenaRow{"NoWins", 0, false, false, 8, 8, 1, 1, 0, 0, false, false},
        ArenaRow{"NoWinsNoWeapons", 0, false, true, 8, 8, -1, -1, 0, 0, false, false},
        ArenaRow{"Ten", 10, false, false, 9, 10, 10, 23, 4, 7, true, false},
        ArenaRow{"Twelve", 12, false, false, 9, 10, 12, 23, 4, 7, true, true},
        ArenaRow{"TwelveFiveNoWeapons", 12, true, true, 9, 10, -1, -1, 4, 7, false, true},
        ArenaRow{"FourteenFive", 14, true, false, 9, 10, 14, 23, 4, 7, true, true},
        ArenaRow{"FifteenFive", 15, true, false, 9, 10, 15, 23, 4, 7, true, true},
        ArenaRow{"SixteenPlaysFifteen", 16, false, false, 9, 10, 15, 23, 4, 7, true, true}),
    [](const ::testing::TestParamInfo<ArenaRow>& p) { return std::string(p.param.name); });

// With mode5 and weapons, a stored 12 is only a starting point: each bot draws its own row from 8
// to 13. Weapon bonuses begin at row 10 and fighter bonuses at row 11. The table above shows that
// mode5 without weapons stays at 12, and that 14 and 15 are not redrawn.
TEST_F(Outfitting, EachBotOfAFiveFighterArenaAtTwelveRollsItsOwnRow) {
  const std::vector<Outfitted> bots = arena(12, true);
  std::set<int> rows;
  for (const Outfitted& o : bots) {
    rows.insert(o.winCoef);
    if (o.winCoef == 8) {
      ASSERT_EQ(o.difficult, 10);
    }
    ASSERT_EQ(weaponIsTemplate(*o.weapon), o.winCoef < 10) << "row " << o.winCoef;
    ASSERT_EQ(fighterIsTemplate(o), o.winCoef < 11) << "row " << o.winCoef;
  }
  EXPECT_EQ(rows, (std::set<int>{8, 9, 10, 11, 12, 13}));
}

TEST_F(Outfitting, TheStrongestArenaRowAddsItsBonusesInTheirRanges) {
  const std::vector<Outfitted> bots = arena(15);
  Spread damage, disarm, crit, critDamage, stun, lifeSteal, fire, resist, revive, regen;
  int burning = 0;
  for (const Outfitted& o : bots) {
    const WeaponMain& w = *o.weapon;
    damage.add(w.damage - kTemplateDamage);
    disarm.add(w.chanceDisarm);
    crit.add(w.chanceCrit);
    critDamage.add(w.critDamage);
    stun.add(w.stunCoeficient - kTemplateStun);
    lifeSteal.add(w.lifeSteal);
    // Only about a quarter of the weapons burn. The others have a fireDamage of 0, which would
    // fall below the range of 6 to 47, so they are left out of the spread and the share is checked
    // on its own.
    if (w.fireDamage > 0) {
      fire.add(w.fireDamage);
      ++burning;
    }
    const Stats& s = o.f.stats();
    ASSERT_EQ(s.maxHp, s.hp);
    resist.add(s.stunResist);
    revive.add(s.chanceRevive);
    regen.add(s.regenHp);
  }
  expectSpans(spread(bots, [](const Outfitted& o) { return o.hpGain; }), 55, 224, "hp");
  expectSpans(damage, 7, 22.5f, "damage");
  expectRange(disarm, 2, 17, "chanceDisarm");
  expectRange(crit, 2, 18, "chanceCrit");
  expectSpans(critDamage, 0.1f, 1.1f, "critDamage");
  expectSpans(stun, 0.1f, 1.3f, "stunCoeficient");
  expectRange(lifeSteal, 1, 18, "lifeSteal");
  expectSpans(fire, 6, 47, "fireDamage");
  // With 300 bots the standard deviation of this share is 0.025, so the tolerance is about 2.4
  // deviations.
  EXPECT_NEAR(static_cast<double>(burning) / kSamples, 0.25, 0.06);
  expectSpans(resist, -0.8f, -0.1f, "stunResist");
  expectRange(revive, 1, 6, "chanceRevive");
  expectRange(regen, 1, 13, "regenHp");
}

TEST_F(Outfitting, TheWeaponIsACopyOfTheCatalogueTemplateAtTheMainBody) {
  store.setInt(game::keys::kWinCoef, 0);
  const Outfitted o = outfit<game::SetBotParams>([](game::SetBotParams&) {});
  ASSERT_NE(o.weapon, nullptr);
  const Object& w = o.weapon->object();
  EXPECT_EQ(w.name(), "w1(Clone)");
  EXPECT_EQ(w.position(), o.f.body->position());
  // Position comes from the bot but rotation from the template, which is why the fixture turns its
  // templates by 30 degrees: a copy with its rotation reset would show.
  EXPECT_FLOAT_EQ(w.rotation(), kWeaponRotation);
}

// Level 18 plays as winCoef 2, low enough for whole-number division to matter: 2 / 3 is 0, so the
// life steal range runs backwards from 1 to 0 and still has to yield values between the two.
TEST_F(Outfitting, StoryLevelEighteenGivesSmallBonuses) {
  const std::vector<Outfitted> bots = story("18");
  expectRange(spread(bots, [](const Outfitted& o) { return o.difficult; }), 9, 10, "Difficult");
  expectRange(spread(bots, [](const Outfitted& o) { return o.weaponNumber; }), 14, 23, "weapon");
  expectRange(spread(bots, [](const Outfitted& o) { return o.skin; }), 1, 7, "skin");
  expectSpans(spread(bots, [](const Outfitted& o) { return o.weapon->chanceDisarm; }), 1, 2,
              "chanceDisarm");
  expectSpans(spread(bots, [](const Outfitted& o) { return o.weapon->lifeSteal; }), 0, 1,
              "lifeSteal: 1..(2 / 3)");
  expectSpans(spread(bots, [](const Outfitted& o) { return o.hpGain; }), 18, 22, "hp");
  expectRange(spread(bots, [](const Outfitted& o) { return o.f.stats().chanceRevive; }), 1, 6,
              "chanceRevive");
  for (const Outfitted& o : bots) {
    ASSERT_EQ(o.winCoef, 2);
    ASSERT_EQ(o.f.stats().maxHp, o.f.stats().hp);
    ASSERT_TRUE(o.f.control().startFight);
  }
}

TEST_F(Outfitting, StoryLevelFortyClipsCriticalDamageAndStunResistance) {
  const std::vector<Outfitted> bots = story("40");
  expectSpans(spread(bots, [](const Outfitted& o) { return o.weapon->critDamage; }), 0.1f,
              24 / 20.1f, "critDamage");
  // The band is only 0.02 wide and lies against the floor of -0.8, so the values are held to its
  // bounds without having to reach both ends. The 1e-6 allows for float rounding.
  const Spread resist = spread(bots, [](const Outfitted& o) { return o.f.stats().stunResist; });
  EXPECT_GE(resist.lo, -0.8f - 1e-6f);
  EXPECT_LE(resist.hi, -0.78f + 1e-6f);
}

// Leaving out the weapon must not cut the rest of the outfit short: difficulty, skin and extra
// health are still rolled.
TEST_F(Outfitting, WithoutWeaponsTheStoryBotIsStillDressedAndStrengthened) {
  const std::vector<Outfitted> bots = story("40", true);
  expectRange(spread(bots, [](const Outfitted& o) { return o.difficult; }), 9, 10, "Difficult");
  expectRange(spread(bots, [](const Outfitted& o) { return o.skin; }), 1, 7, "skin");
  expectSpans(spread(bots, [](const Outfitted& o) { return o.hpGain; }), 106, 154, "hp");
  for (const Outfitted& o : bots) ASSERT_EQ(o.weapon, nullptr);
}

// deathNum is left as the fixture made it, and health ends at 100 + 5 - 60 = 45. maxHp has to drop
// along with hp, or the bot would start out wounded.
TEST_F(Outfitting, TheFirstSurvivalBotIsWeakerThanItsTemplate) {
  const Outfitted o = outfit<game::SetBotSurvival>([](game::SetBotSurvival&) {});
  EXPECT_EQ(o.difficult, 3);
  EXPECT_EQ(o.weaponNumber, 1);
  EXPECT_EQ(o.skin, 0);
  EXPECT_FLOAT_EQ(o.f.stats().hp, kTemplateHp + skinBonus(0) - 60);
  EXPECT_FLOAT_EQ(o.f.stats().maxHp, o.f.stats().hp);
  EXPECT_TRUE(o.f.control().startFight);
}

// After five kills nothing is taken from the health any more and no bonus is added yet, so fighter
// and weapon both equal their templates.
TEST_F(Outfitting, TheSixthSurvivalBotHasItsFullHealth) {
  const std::vector<Outfitted> bots = survival(5);
  expectRange(spread(bots, [](const Outfitted& o) { return o.difficult; }), 6, 6, "Difficult");
  expectRange(spread(bots, [](const Outfitted& o) { return o.weaponNumber; }), 0, 14, "weapon");
  expectRange(spread(bots, [](const Outfitted& o) { return o.skin; }), 0, 3, "skin");
  for (const Outfitted& o : bots) {
    ASSERT_TRUE(fighterIsTemplate(o));
    ASSERT_TRUE(weaponIsTemplate(*o.weapon));
  }
}

// Weapons start at number 17 and end at 23, the last of the catalogue's 24. The damage bonus may
// reach 1.7 × 17 = 28.9.
TEST_F(Outfitting, SurvivalFromSeventeenKillsDrawsTheBestWeapons) {
  const std::vector<Outfitted> bots = survival(17);
  expectRange(spread(bots, [](const Outfitted& o) { return o.weaponNumber; }), 17, 23, "weapon");
  expectSpans(spread(bots, [](const Outfitted& o) { return o.weapon->damage - kTemplateDamage; }),
              9, 1.7f * 17, "damage");
  expectSpans(spread(bots, [](const Outfitted& o) { return o.hpGain; }), 57, 288, "hp");
  expectRange(spread(bots, [](const Outfitted& o) { return o.f.stats().regenHp; }), 17, 33,
              "regenHp");
}

}  // namespace
}  // namespace opponent_testing
