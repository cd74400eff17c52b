#include "game/rewards/get_resources.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/core/parse.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/render/text_label.h"
#include "game/profile/keys.h"
#include "game/profile/wallet.h"

namespace game {

namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};

// An integer from lo to hi, both ends included.
int roll(engine::World& world, int lo, int hi) {
  return world.random().range(lo, hi + 1);
}

// Story payouts scale with the profile's level (a victory has already raised it).
int storyLevel(engine::World& world) {
  return engine::parseInt(world.store().getString(keys::kStoryLevel));
}

// A payout bound of perLevel per level over base. The level may be edited to
// any 32-bit number: the bound saturates (one below the top, as roll adds 1).
int levelBound(int level, int perLevel, int base) {
  const long long bound = static_cast<long long>(perLevel) * level + base;
  return static_cast<int>(std::clamp<long long>(bound, INT_MIN, INT_MAX - 1));
}

}  // namespace

namespace {
using G = GetResources;

// A row of the window; its label is a row of the resource table, which gives
// the profile key (a label the table lacks does not compile).
constexpr G::Row paid(int G::*amount, engine::ObjectRef G::*label, const char* name) {
  return {amount, label, resourceByLabel(name)->key, name};
}
}  // namespace

// clang-format off
constexpr GetResources::Row GetResources::kRows[kResourceTable.size()] = {
    paid(&G::goldGet,      &G::gold,      "gold"),
    paid(&G::gemGet,       &G::gem,       "gem"),
    paid(&G::fireGet,      &G::fire,      "fire"),
    paid(&G::starGet,      &G::star,      "star"),
    paid(&G::sunGet,       &G::sun,       "sun"),
    paid(&G::lightningGet, &G::lightning, "lightning"),
    paid(&G::waterGet,     &G::water,     "water"),
    paid(&G::scrollGet,    &G::scroll,    "scroll"),
    paid(&G::woodGet,      &G::wood,      "wood"),
    paid(&G::ironGet,      &G::iron,      "iron"),
    paid(&G::rockGet,      &G::rock,      "rock"),
    paid(&G::powderGet,    &G::powder,    "powder"),
    paid(&G::lavaGet,      &G::lava,      "lava"),
    paid(&G::diamondGet,   &G::diamond,   "diamond"),
};
// clang-format on

namespace {
// The window's row for a resource of the table.
constexpr const G::Row& rowOf(const Resource& r) {
  for (const G::Row& row : G::kRows)
    if (row.key == r.key) return row;
  throw "a resource without a row in the reward window";
}

constexpr bool everyResourceHasOneRow() {
  for (const Resource& r : kResourceTable) {
    int rows = 0;
    for (const G::Row& row : G::kRows) rows += row.key == r.key;
    if (rows != 1) return false;
  }
  return true;
}
static_assert(everyResourceHasOneRow(), "the reward window pays each resource once");
}  // namespace

void GetResources::start() {
  // The window offers either the plain close button or the video one, never both.
  world().destroy(ShowReward ? buttonOk : buttonReward);
}

void GetResources::RandomRunesSource(int num) {
  // Each chance draw is followed at once by its amount draw when it hits; a
  // miss keeps the rune's previous amount.
  engine::World& w = world();
  if (w.random().range(0, 5) == 0) fireGet = roll(w, num / 2, num);
  if (w.random().range(0, 4) == 0) starGet = roll(w, num / 2, num);
  if (w.random().range(0, 3) == 0) sunGet = roll(w, num / 2, num);
  if (w.random().range(0, 2) == 0) lightningGet = roll(w, num / 2, num);
  if (w.random().range(0, 2) == 0) waterGet = roll(w, num / 2, num);
}

void GetResources::rollEvery(ResourceKind kind, int num) {
  // In the table's order: the draws come one after another from one stream.
  engine::World& w = world();
  for (const Resource& r : kResourceTable)
    if (r.kind == kind) this->*rowOf(r).amount = roll(w, num / 2, num);
}

void GetResources::RandomRunes100p(int num) {
  rollEvery(ResourceKind::rune, num);
}

void GetResources::RandomCraftSource(int num) {
  rollEvery(ResourceKind::material, num);
}

void GetResources::RandomGoldSource(int num) {
  goldGet = roll(world(), num / 2, num);
}

void GetResources::RandomGemSource(int num) {
  gemGet = roll(world(), num / 2, num);
}

void GetResources::RandomGem100p(int num) {
  gemGet = num;
}

void GetResources::RandomScrollChance() {
  if (world().random().range(0, 6) == 0) scrollGet = 1;
}

// The argument is part of the chests' call and does not change the amount.
void GetResources::ScrollGet(int) {
  scrollGet = 1;
}

void GetResources::SetResource() {
  // A missing label stops the payment at its row, so the order decides what
  // was already paid.
  for (const Row& row : kRows) SavePref(this->*row.label, this->*row.amount, row.key);
}

void GetResources::SavePref(engine::ObjectRef textGo, int num, std::string_view prefName) {
  if (num < 1) return;
  // Counters saturate rather than wrap into debt: a huge payout tops out at
  // the largest count instead of turning negative.
  world().store().addInt(prefName, num);
  world().store().requireDurableCommit();
  auto& label = textGo->require<engine::TextLabel>();
  label.text = std::to_string(num);
  label.color = kWhite;
  // The twin shows in advance what the video offer would pay in all.
  if (engine::Object* twin = world().tryFind(textGo->name() + "2").get()) {
    auto& tripled = twin->require<engine::TextLabel>();
    tripled.text = std::to_string(static_cast<long long>(num) * 3);
    tripled.color = kGreen;
  }
}

void GetResources::StoryModeRes() {
  engine::World& w = world();
  int level = storyLevel(w);
  RandomRunesSource(2);
  RandomCraftSource(12);
  goldGet = roll(w, levelBound(level, 50, 1000), levelBound(level, 100, 2000));
  int g = level / 4 + 6;
  gemGet = roll(w, g / 2, g);
  SetResource();
}

void GetResources::StoryModeResDefeat() {
  engine::World& w = world();
  int level = storyLevel(w);
  RandomRunesSource(0);
  RandomCraftSource(6);
  goldGet = roll(w, levelBound(level, 25, 250), levelBound(level, 50, 500));
  SetResource();
}

void GetResources::MultiplayerModeRes(int wins) {
  engine::World& w = world();
  if (wins == 1) {
    RandomRunesSource(1);
    RandomCraftSource(9);
    goldGet = roll(w, 400, 800);
    gemGet = roll(w, 0, 1);
  } else if (wins == 2) {
    RandomRunesSource(0);
    RandomCraftSource(5);
    goldGet = roll(w, 270, 540);
    gemGet = 0;
  }
  SetResource();
}

void GetResources::SurvivalModeRes(int death) {
  engine::World& w = world();
  RandomRunesSource(death / 5 + 1);
  // Whole part of kills × 1.2 figured in single precision: 10 kills give 12.
  RandomCraftSource(static_cast<int>(static_cast<float>(death) * 1.2f) + 10);
  goldGet = roll(w, 100 * death + 250, 200 * death + 500);
  int x = death / 2 + (death > 1 ? 1 : 0);
  gemGet = roll(w, x / 2, x);
  SetResource();
}

void GetResources::DailyReward() {
  RandomRunes100p(5);
  RandomCraftSource(50);
  goldGet = roll(world(), 4000, 8000);
  RandomGem100p(25);
  RandomScrollChance();
  SetResource();
  showWallet(world());
}

void GetResources::describe(engine::TypeBuilder<GetResources>& b) {
  b.field("ShowReward", &G::ShowReward);
  // The amounts, then the labels, each in the table's order.
  for (const Resource& r : kResourceTable) b.field(std::string(r.label) + "Get", rowOf(r).amount);
  for (const Resource& r : kResourceTable) b.field(std::string(r.label), rowOf(r).label);
  b.field("buttonOk", &G::buttonOk)
      .field("buttonReward", &G::buttonReward)
      .op("RandomRunesSource", &G::RandomRunesSource)
      .op("RandomRunes100p", &G::RandomRunes100p)
      .op("RandomCraftSource", &G::RandomCraftSource)
      .op("RandomGoldSource", &G::RandomGoldSource)
      .op("RandomGemSource", &G::RandomGemSource)
      .op("RandomGem100p", &G::RandomGem100p)
      .op("RandomScrollChance", &G::RandomScrollChance)
      .op("ScrollGet", &G::ScrollGet)
      .op("SetResource", &G::SetResource)
      .op("StoryModeRes", &G::StoryModeRes)
      .op("StoryModeResDefeat", &G::StoryModeResDefeat)
      .op("MultiplayerModeRes", &G::MultiplayerModeRes)
      .op("SurvivalModeRes", &G::SurvivalModeRes)
      .op("DailyReward", &G::DailyReward);
}

}  // namespace game
