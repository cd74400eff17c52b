/*
 * Tests how a reward window rolls amounts, adds them to the profile and shows them on labels, and
 * how the menu shows the balances. kRows ties each amount to its label and profile key, so one
 * loop can check all resources. The mode routines roll and pay in one call; tests that set amounts
 * by hand call SetResource themselves. The rolls are checked in three ways: ranges over many
 * seeds, hit rates over many runs, and an exact replay of the draw order.
 */
#include "game/rewards/get_resources.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/render_types.h"
#include "engine/render/text_label.h"
#include "engine/store/memory_store.h"
#include "game/menus/menu.h"
#include "game/menus/menu_types.h"
#include "game/profile/keys.h"
#include "game/rewards/reward_types.h"

using game::GetResources;
namespace keys = game::keys;

namespace {

// One resource row: amount field, label field, profile key, label name.
struct Row {
  // Pointers to members let a loop reach the same field in whichever window it is given, as in
  // g.*r.amount.
  int GetResources::*amount;
  engine::ObjectRef GetResources::*label;
  std::string_view key;
  const char* labelName;
};

// In the order the window pays them.
const std::array<Row, 14> kRows = {{
    {&GetResources::goldGet, &GetResources::gold, keys::kGold, "r_gold"},
    {&GetResources::gemGet, &GetResources::gem, keys::kGem, "r_gem"},
    {&GetResources::fireGet, &GetResources::fire, keys::kFireRune, "r_fire"},
    {&GetResources::starGet, &GetResources::star, keys::kStarRune, "r_star"},
    {&GetResources::sunGet, &GetResources::sun, keys::kSunRune, "r_sun"},
    {&GetResources::lightningGet, &GetResources::lightning, keys::kLightningRune, "r_lightning"},
    {&GetResources::waterGet, &GetResources::water, keys::kWaterRune, "r_water"},
    {&GetResources::scrollGet, &GetResources::scroll, keys::kScrollUpgrade, "r_scroll"},
    {&GetResources::woodGet, &GetResources::wood, keys::kWood, "r_wood"},
    {&GetResources::ironGet, &GetResources::iron, keys::kIron, "r_iron"},
    {&GetResources::rockGet, &GetResources::rock, keys::kRock, "r_rock"},
    {&GetResources::powderGet, &GetResources::powder, keys::kPowder, "r_powder"},
    {&GetResources::lavaGet, &GetResources::lava, keys::kLava, "r_lava"},
    {&GetResources::diamondGet, &GetResources::diamond, keys::kDiamond, "r_diamond"},
}};
// These are positions in kRows and must move with it. Row 7, the scroll, is in no group because
// its chance and amount are checked separately.
constexpr size_t kGoldRow = 0, kGemRow = 1;
constexpr std::array<size_t, 5> kRuneRows = {2, 3, 4, 5, 6};
constexpr std::array<size_t, 6> kMaterialRows = {8, 9, 10, 11, 12, 13};

struct RewardWindowTest : ::testing::Test {
  engine::MemoryStore store;
  engine::FixedClock clock;
  engine::Log log;
  engine::World world{store, clock, log, 1};

  RewardWindowTest() {
    engine::registerRenderTypes();
    game::registerRewardTypes();
    game::registerMenuTypes();
  }

  engine::TextLabel& label(std::string_view name) {
    return world.find(name)->require<engine::TextLabel>();
  }
  // The dash marks a label that has not been written yet, which tells it apart from one set to
  // "0".
  engine::ObjectRef makeLabel(const std::string& name, engine::ObjectRef parent = {}) {
    engine::ObjectRef o = world.create(name, parent);
    o->add<engine::TextLabel>().text = "-";
    return o;
  }
  // A window with all fourteen labels; twins (label name + "2") only where asked.
  GetResources& window(const std::string& name = "Window", bool twins = false) {
    engine::ObjectRef root = world.create(name);
    auto& g = root->add<GetResources>();
    for (const Row& r : kRows) {
      g.*r.label = makeLabel(r.labelName, root);
      // No field of the window refers to a twin, so the payment can reach it only by its name.
      if (twins) makeLabel(std::string(r.labelName) + "2", root);
    }
    return g;
  }
  // DailyReward and SetGoldGem show the new balances on these two labels, so tests that run them
  // call this first.
  void menu() {
    world.create("Menu")->add<game::Menu>();
    makeLabel("t_gold");
    makeLabel("t_gem");
  }
};

// ---------------------------------------------------------------------------
// Mode routines: every amount stays inside its range over many seeds, and the
// narrow ranges reach both ends (an off-by-one at either end shows).

struct Range {
  // Both ends are inclusive, unlike the upper bound of Random::range: 6 to 12 here is drawn as
  // range(6, 13).
  int lo = 0, hi = 0;
};
struct Payout {
  const char* name;
  const char* storyLevel;
  std::function<void(GetResources&)> run;
  // The material range holds for each of the six material rows on its own, not for their sum.
  Range gold, gem, material;
  Range rune;        // the amount when the rune kind hits
  bool runesAlways;  // every rune kind is paid each time
};

// GoogleTest finds this function by its name and uses it to print the case name in place of the
// object's raw bytes.
void PrintTo(const Payout& p, std::ostream* os) {
  *os << p.name;
}

struct ModePayoutTest : RewardWindowTest, ::testing::WithParamInterface<Payout> {};

TEST_P(ModePayoutTest, AmountsStayInTheirRangesAndArePaidOnce) {
  const Payout& p = GetParam();
  store.setString(keys::kStoryLevel, p.storyLevel);
  menu();
  std::array<Range, 14> seen;
  // The ends start inverted so that the first amount seen replaces both.
  for (auto& s : seen) s = {INT_MAX, INT_MIN};
  std::array<int, 14> paidRows{};
  for (uint64_t seed = 1; seed <= 400; ++seed) {
    world.random().reseed(seed);
    GetResources& g = window("Window" + std::to_string(seed));
    std::array<int, 14> before;
    // The store outlives the windows and its balances grow from seed to seed, so only the
    // difference belongs to this payout.
    for (size_t i = 0; i < kRows.size(); ++i) before[i] = store.getInt(kRows[i].key);
    p.run(g);
    for (size_t i = 0; i < kRows.size(); ++i) {
      int amount = g.*kRows[i].amount;
      seen[i] = {std::min(seen[i].lo, amount), std::max(seen[i].hi, amount)};
      // An amount below 1 must leave the balance alone. Any other must arrive exactly once: if 500
      // gold were rolled and paid twice, the difference would be 1000 and the check would fail.
      int expected = amount >= 1 ? amount : 0;
      ASSERT_EQ(store.getInt(kRows[i].key) - before[i], expected) << kRows[i].key;
      if (amount >= 1) ++paidRows[i];
    }
    // Each window goes before the next seed, with an empty frame after it, so that 400 windows
    // with equally named labels do not pile up.
    world.destroy(g.object().ref());
    world.frame(0);
  }
  auto expectRange = [&](size_t row, Range r, bool reachEnds) {
    SCOPED_TRACE(std::string(kRows[row].key));
    EXPECT_GE(seen[row].lo, r.lo);
    EXPECT_LE(seen[row].hi, r.hi);
    if (reachEnds) {
      EXPECT_EQ(seen[row].lo, r.lo);
      EXPECT_EQ(seen[row].hi, r.hi);
    }
  };
  expectRange(kGoldRow, p.gold, false);
  // Gold ranges are too wide for 400 seeds to hit both exact ends, so the spread must exceed nine
  // tenths of the width instead. For 1300 to 2600 that is more than 1170.
  EXPECT_GT(seen[kGoldRow].hi - seen[kGoldRow].lo, (p.gold.hi - p.gold.lo) * 9 / 10);
  // Gem and material ranges are narrow enough to demand both ends. The widest, 25 to 50, has 26
  // values, so an even draw gives each about 15 times in 400 seeds.
  expectRange(kGemRow, p.gem, true);
  for (size_t row : kMaterialRows) expectRange(row, p.material, true);
  for (size_t row : kRuneRows) {
    SCOPED_TRACE(std::string(kRows[row].key));
    // A rune that misses leaves 0, so the lower end of the range is compared only where every kind
    // is paid each time. The upper end must be reached whenever it is above 0.
    EXPECT_LE(seen[row].hi, p.rune.hi);
    if (p.rune.hi > 0) {
      EXPECT_EQ(seen[row].hi, p.rune.hi);
    }
    if (p.runesAlways) {
      EXPECT_EQ(seen[row].lo, p.rune.lo);
    }
  }
}

// In each case the top of the gold range is twice its bottom. In the survival cases the bottom
// grows by 100 a kill, from 250 with none to 1250 with ten. Modes that do not use the story level
// still get a valid "1".
const Payout kPayouts[] = {
    {"StoryVictoryAtLevel6",
     "6",
     [](GetResources& g) { g.StoryModeRes(); },
     {1300, 2600},
     {3, 7},
     {6, 12},
     {1, 2},
     false},
    {"StoryDefeatAtLevel5",
     "5",
     [](GetResources& g) { g.StoryModeResDefeat(); },
     {375, 750},
     {0, 0},
     {3, 6},
     {0, 0},
     false},
    {"MultiplayerVictory",
     "1",
     [](GetResources& g) { g.MultiplayerModeRes(1); },
     {400, 800},
     {0, 1},
     {4, 9},
     {0, 1},
     false},
    {"MultiplayerDefeat",
     "1",
     [](GetResources& g) { g.MultiplayerModeRes(2); },
     {270, 540},
     {0, 0},
     {2, 5},
     {0, 0},
     false},
    {"Survival0Kills",
     "1",
     [](GetResources& g) { g.SurvivalModeRes(0); },
     {250, 500},
     {0, 0},
     {5, 10},
     {0, 1},
     false},
    {"Survival1Kill",
     "1",
     [](GetResources& g) { g.SurvivalModeRes(1); },
     {350, 700},
     {0, 0},
     {5, 11},
     {0, 1},
     false},
    {"Survival2Kills",
     "1",
     [](GetResources& g) { g.SurvivalModeRes(2); },
     {450, 900},
     {1, 2},
     {6, 12},
     {0, 1},
     false},
    {"Survival10Kills",
     "1",
     [](GetResources& g) { g.SurvivalModeRes(10); },
     {1250, 2500},
     {3, 6},
     {11, 22},
     {1, 3},
     false},
    {"DailyBundle",
     "1",
     [](GetResources& g) { g.DailyReward(); },
     {4000, 8000},
     {25, 25},
     {25, 50},
     {2, 5},
     true},
};

INSTANTIATE_TEST_SUITE_P(Modes, ModePayoutTest, ::testing::ValuesIn(kPayouts),
                         [](const ::testing::TestParamInfo<Payout>& param) {
                           // GoogleTest accepts only letters, digits and underscores here, and
                           // each name must be unique.
                           return std::string(param.param.name);
                         });

// Each rune kind hits with its own chance; the scroll of the daily bundle 1 in 6.
TEST_F(RewardWindowTest, RuneAndScrollChancesMatchTheirOdds) {
  store.setString(keys::kStoryLevel, "6");
  menu();
  // With 3000 runs, a chance of 1 in 2 has a standard deviation of about 0.009, so the tolerance
  // of 0.03 is more than three deviations. Fewer runs would need a wider tolerance.
  constexpr int kRuns = 3000;
  std::array<int, 14> hits{};
  int scrolls = 0;
  for (int run = 0; run < kRuns; ++run) {
    GetResources& g = window("Story" + std::to_string(run));
    g.StoryModeRes();
    for (size_t row : kRuneRows) hits[row] += (g.*kRows[row].amount > 0);
    GetResources& daily = window("Daily" + std::to_string(run));
    daily.DailyReward();
    scrolls += daily.scrollGet;
    world.destroy(g.object().ref());
    world.destroy(daily.object().ref());
    world.frame(0);
  }
  const double odds[] = {1.0 / 5, 1.0 / 4, 1.0 / 3, 1.0 / 2, 1.0 / 2};
  for (size_t i = 0; i < kRuneRows.size(); ++i)
    EXPECT_NEAR(hits[kRuneRows[i]] / double(kRuns), odds[i], 0.03) << kRows[kRuneRows[i]].key;
  EXPECT_NEAR(scrolls / double(kRuns), 1.0 / 6, 0.03);
}

// The draws come in the order runes (chance then amount), materials, gold, gem.
TEST_F(RewardWindowTest, StoryRollsDrawInTheirOrder) {
  store.setString(keys::kStoryLevel, "6");
  for (uint64_t seed : {3u, 17u, 99u}) {
    world.random().reseed(seed);
    GetResources& g = window("Window" + std::to_string(seed));
    g.StoryModeRes();
    // A second generator with the same seed replays the rolls. One draw too many, too few or out
    // of place shifts the values after it, so this also fails when only the order changes.
    engine::Random r(seed);
    std::array<int, 14> expected{};
    const int chances[] = {5, 4, 3, 2, 2};
    // The amount is drawn only after a hit; a miss uses up a single number. The scroll is never
    // drawn here and its expected value stays 0.
    for (size_t i = 0; i < kRuneRows.size(); ++i)
      if (r.range(0, chances[i]) == 0) expected[kRuneRows[i]] = r.range(1, 3);
    // Rock is drawn before iron, although iron is paid before rock, so the order of kRows cannot
    // be used here.
    for (size_t row : {8u, 10u, 9u, 11u, 12u, 13u})  // wood, rock, iron, powder, lava, diamond
      expected[row] = r.range(6, 13);
    expected[kGoldRow] = r.range(1300, 2601);
    expected[kGemRow] = r.range(3, 8);
    for (size_t i = 0; i < kRows.size(); ++i)
      EXPECT_EQ(g.*kRows[i].amount, expected[i]) << "seed " << seed << " " << kRows[i].key;
  }
}

TEST_F(RewardWindowTest, OtherMultiplayerResultsRollNothing) {
  // Only results 1 and 2 have a payout. The missing gold key shows that not even a zero was
  // written.
  GetResources& g = window();
  g.MultiplayerModeRes(0);
  g.MultiplayerModeRes(3);
  for (const Row& r : kRows) EXPECT_EQ(g.*r.amount, 0) << r.key;
  EXPECT_FALSE(store.has(keys::kGold));
}

TEST_F(RewardWindowTest, StoryRoutinesNeedANumericLevel) {
  store.setString(keys::kStoryLevel, "six");
  GetResources& g = window();
  EXPECT_THROW(g.StoryModeRes(), engine::ParseFailure);
  EXPECT_THROW(g.StoryModeResDefeat(), engine::ParseFailure);
}

// ---------------------------------------------------------------------------
// Payment

TEST_F(RewardWindowTest, ZeroAndNegativeAmountsLeaveLabelsAndProfileAlone) {
  GetResources& g = window("Window", true);
  g.goldGet = 5;
  g.gemGet = -3;
  g.SetResource();
  EXPECT_EQ(store.getInt(keys::kGold), 5);
  for (size_t i = 1; i < kRows.size(); ++i) {
    // A key holding 0 and an absent key both read as 0, so has() is needed to prove that nothing
    // was written.
    EXPECT_FALSE(store.has(kRows[i].key)) << kRows[i].key;
    EXPECT_EQ(label(kRows[i].labelName).text, "-") << kRows[i].labelName;
    EXPECT_EQ(label(std::string(kRows[i].labelName) + "2").text, "-");
  }
  EXPECT_EQ(label("r_gold").text, "5");
}

// StoryModeRes pays once and the two SetResource calls pay again, three times in all. If 1500 gold
// is rolled, the balance goes from 100 to 4600, the label shows 1500 and its twin 4500. The twin
// leaves out the 100 owned before.
TEST_F(RewardWindowTest, ThreePaymentsEqualWhatTheTwinLabelsShowed) {
  store.setString(keys::kStoryLevel, "6");
  store.setInt(keys::kGold, 100);
  GetResources& g = window("Window", true);
  world.destroy(world.find("r_wood2"));  // a missing twin is skipped
  world.frame(0);
  g.StoryModeRes();
  g.SetResource();
  g.SetResource();
  for (const Row& r : kRows) {
    int amount = g.*r.amount;
    // Runes that missed and the scroll have nothing to compare.
    if (amount < 1) continue;
    SCOPED_TRACE(std::string(r.key));
    int base = r.key == keys::kGold ? 100 : 0;
    EXPECT_EQ(store.getInt(r.key) - base, 3 * amount);
    EXPECT_EQ(label(r.labelName).text, std::to_string(amount));
    EXPECT_EQ(label(r.labelName).color, (engine::Color{1, 1, 1, 1}));
    if (engine::Object* twin = world.tryFind(std::string(r.labelName) + "2").get()) {
      EXPECT_EQ(twin->require<engine::TextLabel>().text, std::to_string(3 * amount));
      EXPECT_EQ(twin->require<engine::TextLabel>().color, (engine::Color{0, 1, 0, 1}));
    }
  }
}

TEST_F(RewardWindowTest, AMissingLabelStopsThePaymentAtItsRowIronBeforeRock) {
  GetResources& g = window();
  for (const Row& r : kRows) g.*r.amount = 1;
  // With every amount at 1 and only this label empty, the stored keys show how far the payment got
  // before it threw. Rows already paid are not rolled back.
  g.iron = {};
  EXPECT_THROW(g.SetResource(), engine::MissingReference);
  EXPECT_EQ(store.getInt(keys::kWood), 1);
  EXPECT_EQ(store.getInt(keys::kIron), 1);  // counted before its label is written
  EXPECT_FALSE(store.has(keys::kRock));
  EXPECT_FALSE(store.has(keys::kDiamond));
}

// The balance stops at INT_MAX instead of wrapping. The twin shows three times the amount even
// after two payments, so it is no running total, and its product needs more than 32 bits:
// 6442450941.
TEST_F(RewardWindowTest, CountersSaturateAtTheLimit) {
  store.setInt(keys::kGold, INT_MAX - 10);
  GetResources& g = window("Window", true);
  g.goldGet = INT_MAX;
  g.SetResource();
  g.SetResource();
  EXPECT_EQ(store.getInt(keys::kGold), INT_MAX);
  EXPECT_EQ(label("r_gold2").text, std::to_string(3LL * INT_MAX));
}

// The routines are called by name with one number, so renaming one breaks its callers without a
// compile error. The rolls only set amounts; the single SetResource pays them, which is why the
// scroll count is 1.
TEST_F(RewardWindowTest, ChestsRollAndPayByName) {
  GetResources& g = window();
  engine::ObjectRef w = g.object().ref();
  EXPECT_TRUE(world.sendMessage(w, "RandomGem100p", 40));
  EXPECT_TRUE(world.sendMessage(w, "ScrollGet", 5));
  EXPECT_TRUE(world.sendMessage(w, "RandomGoldSource", 10));
  EXPECT_TRUE(world.sendMessage(w, "SetResource"));
  EXPECT_EQ(g.scrollGet, 1);  // the argument does not change the amount
  EXPECT_EQ(store.getInt(keys::kScrollUpgrade), 1);
  EXPECT_EQ(store.getInt(keys::kGem), 40);
  EXPECT_GE(g.goldGet, 5);
  EXPECT_LE(g.goldGet, 10);
  EXPECT_EQ(world.totalFailures(), 0);
}

TEST_F(RewardWindowTest, StartUpKeepsExactlyOneButton) {
  for (bool showReward : {true, false}) {
    GetResources& g = window(showReward ? "Offer" : "Plain");
    g.ShowReward = showReward;
    g.buttonOk = world.create("b_ok");
    g.buttonReward = world.create("b_receive2");
    // Copies of the references are kept to see which object is gone after the first frame. With
    // ShowReward set, the plain button goes and the reward button stays; otherwise it is the other
    // way round.
    engine::ObjectRef ok = g.buttonOk, reward = g.buttonReward;
    world.frame(0);
    EXPECT_EQ(ok.empty(), showReward);
    EXPECT_EQ(reward.empty(), !showReward);
  }
}

TEST_F(RewardWindowTest, DailyBundleRefreshesTheMenuBalances) {
  menu();
  store.setInt(keys::kGold, 1000);
  store.setInt(keys::kGem, 3);
  GetResources& g = window();
  g.DailyReward();
  EXPECT_EQ(label("t_gold").text, std::to_string(1000 + g.goldGet));
  // The bundle's gems are fixed at 25, so 3 becomes 28. Its gold is rolled and has to be read from
  // the window.
  EXPECT_EQ(label("t_gem").text, "28");
}

// ---------------------------------------------------------------------------
// Menu.SetGoldGem

TEST_F(RewardWindowTest, SetGoldGemSpendsAndRefreshesBothLabels) {
  menu();
  store.setInt(keys::kGold, 500);
  store.setInt(keys::kGem, 20);
  auto& m = world.find("Menu")->require<game::Menu>();
  // The arguments are changes, not new balances: 20 gems less 12 leaves 8, and gold keeps its 500.
  m.SetGoldGem(0, -12);
  EXPECT_EQ(store.getInt(keys::kGem), 8);
  EXPECT_EQ(label("t_gold").text, "500");
  EXPECT_EQ(label("t_gem").text, "8");
  store.setInt(keys::kGold, 700);  // changed behind the menu's back
  // A call with two zeros serves as a plain refresh: it reads the store again and so shows the
  // 700.
  m.SetGoldGem(0, 0);
  EXPECT_EQ(store.getInt(keys::kGold), 700);
  EXPECT_EQ(label("t_gold").text, "700");
  // Adding INT_MAX to 700 must stop at the limit, as the window's payments do.
  m.SetGoldGem(INT_MAX, 0);
  EXPECT_EQ(store.getInt(keys::kGold), INT_MAX);
}

TEST_F(RewardWindowTest, SetGoldGemWithZerosWritesNothing) {
  menu();
  world.find("Menu")->require<game::Menu>().SetGoldGem(0, 0);
  EXPECT_FALSE(store.has(keys::kGold));
  EXPECT_FALSE(store.has(keys::kGem));
  // The labels are still refreshed: an absent key reads as 0 and replaces the dash.
  EXPECT_EQ(label("t_gold").text, "0");
}

}  // namespace
