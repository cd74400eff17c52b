// Power cuts on the profile, through a VFS that loses what was not synced:
// after each cut the file passes its checks and opens without a word of
// damage, a purchase is whole or absent (gems paid exactly for the weapons
// held), every purchase and payout whose commit returned is there, and the
// progress lost is at most SqliteStore::kSyncEverySeconds. TF_POWER_CUTS
// sets the number of cuts (the long run: 1000).
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/store/sqlite_store.h"
#include "power_cut_vfs.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

// A fight of 15 s with a kill (10 gold) at 11.7 s, a scene load that folds
// the log in, then 10 s in the shop buying a weapon for 15 gems every 2 s.
constexpr int kFrames = 60 * 25;
constexpr int kCheckpointAt = 60 * 15;
constexpr int kKillEvery = 700;
constexpr int kPurchaseEvery = 120;
constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kGems = 1000;

double gNow = 0;
double fakeSeconds() {
  return gNow;
}

struct Snapshot {
  int frame, gold, gem, lastItem;
};

// One run of frames on the profile; with cutAfter > 0 the power goes at
// that write or sync. Returns every state whose commit came back, in order,
// and sets durable to the last one that asked to outlast a cut.
std::vector<Snapshot> play(const std::string& path, power_cut::Vfs& vfs, long cutAfter,
                           int& durable) {
  Log log;
  gNow = 0;
  auto store = SqliteStore::open(path, log, &fakeSeconds);
  vfs.cutAfter(cutAfter);
  std::vector<Snapshot> committed;
  durable = -1;
  for (int f = 1; f <= kFrames && !vfs.cut(); ++f) {
    gNow = f * kFrameSeconds;
    store->setInt("bigTimer", f);
    bool mustLast = false;
    if (f < kCheckpointAt && f % kKillEvery == 0) {
      store->addInt("gold", 10);
      mustLast = true;
    }
    if (f > kCheckpointAt && f % kPurchaseEvery == 0 && store->getInt("gem") >= 15) {
      const int item = store->getInt("lastItem") + 1;
      store->addInt("gem", -15);
      store->setString(std::to_string(item), "7;0;0;0;0;0;0;0;0");
      const std::string items = store->getString("items");
      store->setString("items",
                       items.empty() ? std::to_string(item) : items + ";" + std::to_string(item));
      store->setInt("lastItem", item);
      mustLast = true;
    }
    if (mustLast) store->requireDurableCommit();
    store->commit();
    if (vfs.cut()) break;  // this commit may or may not have reached the disk
    if (store->pending()) continue;
    committed.push_back(
        {f, store->getInt("gold"), store->getInt("gem"), store->getInt("lastItem")});
    if (mustLast) durable = f;
    if (f == kCheckpointAt) store->checkpoint();
  }
  store.reset();  // the dead disk fails its last writes
  return committed;
}

TEST(PowerCut, TheProfileSurvivesEveryCutWholeAndLosesAtMostTheLastSeconds) {
  const char* env = std::getenv("TF_POWER_CUTS");
  const int cuts = env ? std::atoi(env) : 60;
  const support::TempFolder dir("tf-power");
  double worstLoss = 0;
  for (int cut = 0; cut < cuts; ++cut) {
    SCOPED_TRACE("cut " + std::to_string(cut));
    const std::string path = (dir / ("p" + std::to_string(cut)) / "profile.db").string();
    power_cut::Vfs vfs(static_cast<uint32_t>(cut) + 1);
    {
      Log log;
      auto store = SqliteStore::open(path, log, &fakeSeconds);
      store->setInt("gem", kGems);
      store->commit();
      store->checkpoint();
    }
    // A first pass without a cut counts the writes and syncs of a run.
    int durable = -1;
    static long operations = 0;
    if (operations == 0) {
      const std::string dry = (dir / "dry" / "profile.db").string();
      {
        Log log;
        SqliteStore::open(dry, log, &fakeSeconds)->setInt("gem", kGems);
      }
      vfs.cutAfter(-1);
      play(dry, vfs, -1, durable);
      operations = vfs.operations();
      ASSERT_GT(operations, 100);
    }
    std::mt19937 random(static_cast<uint32_t>(cut) * 7919u + 3);
    const long at = std::uniform_int_distribution<long>(1, operations)(random);
    const std::vector<Snapshot> committed = play(path, vfs, at, durable);
    const double cutTime = gNow;
    vfs.powerLost();

    Log log;
    auto again = SqliteStore::open(path, log, &fakeSeconds);
    ASSERT_TRUE(again->saving());
    ASSERT_TRUE(log.lines().empty()) << log.lines().front().text;
    const int frame = again->getInt("bigTimer"), lastItem = again->getInt("lastItem");
    EXPECT_EQ(again->getInt("gem"), kGems - 15 * lastItem) << "a purchase is whole or absent";
    for (int item = 1; item <= lastItem; ++item)
      EXPECT_EQ(again->getString(std::to_string(item)), "7;0;0;0;0;0;0;0;0");
    EXPECT_GE(frame, durable) << "a purchase or payout that committed outlasts the cut";
    // What came back is one of the states committed (or the one in flight).
    bool known = frame == 0 || frame > (committed.empty() ? 0 : committed.back().frame);
    for (const Snapshot& s : committed)
      if (s.frame == frame) {
        known = true;
        EXPECT_EQ(again->getInt("gold"), s.gold);
        EXPECT_EQ(again->getInt("gem"), s.gem);
      }
    EXPECT_TRUE(known) << frame;
    const double lost = cutTime - frame * kFrameSeconds;
    worstLoss = std::max(worstLoss, lost);
    EXPECT_LE(lost, SqliteStore::kSyncEverySeconds + 2 * kFrameSeconds);
  }
  std::printf("%d power cuts; the most progress lost: %.2f s\n", cuts, worstLoss);
}

}  // namespace
}  // namespace engine
