/*
 * Follows a rewarded video from offer to payment. offer() leaves the outcome's name pending in
 * RewardCallback and asks the host for a video; watched() sends the host's "1" and runs the frame
 * on which OmbrelManager passes it on. The handler for the pending name then changes the store,
 * the windows or the scene objects and clears the name as its last step. When an object it needs
 * is missing, it stops there and the name stays. The tests build just the objects their outcome
 * looks up by name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/host/host_module.h"
#include "engine/host/recording_host.h"
#include "engine/render/render_types.h"
#include "engine/render/text_label.h"
#include "engine/store/memory_store.h"
#include "game/host/host_types.h"
#include "game/host/ombrel_manager.h"
#include "game/host/reward_callback.h"
#include "game/menus/menu.h"
#include "game/menus/menu_types.h"
#include "game/profile/keys.h"
#include "game/profile/recording_store.h"
#include "game/rewards/get_resources.h"
#include "game/rewards/reward_types.h"

using game::GetResources;
using game::RewardCallback;
namespace keys = game::keys;
namespace outcomes = game::outcomes;

namespace {

// Stands in for scene objects that answer a call by name.
struct CallCounter : engine::Component {
  int spins = 0, weapons = 0;
  void DoSpin() { ++spins; }
  void CreateWeapon() { ++weapons; }
};

struct RewardOutcomeTest : ::testing::Test {
  game::test::RecordingStore store;
  // Half past eleven at night, so an hour added to the clock must also carry into the next day.
  engine::FixedClock clock{{2026, 3, 14, 23, 30, 5}};
  engine::Log log;
  engine::World world{store, clock, log, 7};
  engine::RecordingHost host;
  engine::HostModule hostModule{host};
  game::OmbrelManager* ads = nullptr;
  RewardCallback* rewards = nullptr;

  RewardOutcomeTest() {
    engine::registerRenderTypes();
    game::registerHostTypes();
    game::registerRewardTypes();
    game::registerMenuTypes();
    // The operation names given here are what makes the counter answer calls sent by name; an
    // object without them ignores the call.
    engine::types().add<CallCounter>("CallCounter", [](engine::TypeBuilder<CallCounter>& b) {
      b.op("DoSpin", &CallCounter::DoSpin).op("CreateWeapon", &CallCounter::CreateWeapon);
    });
    world.addModule(hostModule);
    ads = &world.create("AdService")->add<game::OmbrelManager>();
    rewards = &world.create("RewardCallback")->add<RewardCallback>();
  }

  void offer(std::string_view name) { game::offerRewardedVideo(world, name); }
  // The host's "1", delivered by name on the frame as on the device.
  void watched() {
    host.answer("AdService", "OnReward", "1");
    world.frame(1.0f / 60);
  }
  engine::TextLabel& label(std::string_view name) {
    return world.find(name)->require<engine::TextLabel>();
  }
  engine::ObjectRef makeLabel(const std::string& name, engine::ObjectRef parent = {}) {
    engine::ObjectRef o = world.create(name, parent);
    o->add<engine::TextLabel>();
    return o;
  }
  // A reward window paying 100 gold and 2 gems per payment.
  GetResources& window(const std::string& name) {
    // The gold and gem fields must point at labels, so the window gets a pair of its own, named
    // apart from the menu's t_gold and t_gem.
    engine::ObjectRef root = world.create(name);
    auto& g = root->add<GetResources>();
    g.goldGet = 100;
    g.gemGet = 2;
    g.gold = makeLabel("w_gold", root);
    g.gem = makeLabel("w_gem", root);
    return g;
  }
  void menu() {
    world.create("Menu")->add<game::Menu>();
    makeLabel("t_gold");
    makeLabel("t_gem");
  }
};

TEST_F(RewardOutcomeTest, OnlyTheLastOfferIsGrantedAndOnlyOnce) {
  offer(outcomes::kFreeSpeen);
  offer(outcomes::kGetScrollPlaymode);
  // Both offers reach the host, yet the second name replaces the first, so one "1" grants the
  // scroll and leaves the spin untouched.
  EXPECT_EQ(host.calls().size(), 2u);
  watched();
  EXPECT_EQ(store.getInt(keys::kScrollUpgrade), 1);
  EXPECT_FALSE(store.has(keys::kSpine));
  EXPECT_EQ(rewards->rewardName, "");
  watched();  // the host answers again without a new offer
  EXPECT_EQ(store.getInt(keys::kScrollUpgrade), 1);
  EXPECT_EQ(world.totalFailures(), 0);
}

TEST_F(RewardOutcomeTest, DailyBundleEndsUpPaidThreeTimes) {
  menu();
  store.setInt(keys::kGold, 50);
  GetResources& bundle = window("DailyReward(Clone)");
  // Taken before the grant, because the grant destroys the window and the bundle reference must
  // not be used after that.
  engine::ObjectRef panel = bundle.object().ref();
  bundle.SetResource();  // paid when the bundle opened
  offer(outcomes::kDailyReward);
  watched();
  // One payment on opening and two from the video: 50 + 3 * 100 gold and 3 * 2 gems. The menu's
  // labels have to show the same totals.
  EXPECT_EQ(store.getInt(keys::kGold), 50 + 300);
  EXPECT_EQ(store.getInt(keys::kGem), 6);
  EXPECT_TRUE(panel.empty());
  EXPECT_EQ(label("t_gold").text, "350");
  EXPECT_EQ(label("t_gem").text, "6");
}

TEST_F(RewardOutcomeTest, FightRewardsArePaidTwiceMoreAndTheButtonGoes) {
  GetResources& rewardsWindow = window("GetResourcesPlayMode");
  engine::ObjectRef button = world.create("b_receive2");
  // The fight's own payment comes first, and the video adds two: 100 + 200 gold, 2 + 4 gems.
  rewardsWindow.SetResource();
  offer(outcomes::kGetResourcesPlaymode);
  watched();
  EXPECT_EQ(store.getInt(keys::kGold), 300);
  EXPECT_EQ(store.getInt(keys::kGem), 6);
  EXPECT_TRUE(button.empty());
}

TEST_F(RewardOutcomeTest, FreeSpinStoresNowThenAnHourLaterAndSpinsOnce) {
  auto& wheel = world.create("400.Ruletka")->add<CallCounter>();
  offer(outcomes::kFreeSpeen);
  watched();
  std::vector<std::string> spineWrites;
  // The final value alone would hide the first write, so the recorded keys are counted: one write
  // for the current time and one for the time an hour later.
  for (const auto& k : store.writes)
    if (k == keys::kSpine) spineWrites.push_back(k);
  EXPECT_EQ(spineWrites.size(), 2u);
  EXPECT_EQ(store.getString(keys::kSpine), engine::formatStamp({2026, 3, 15, 0, 30, 5}));
  EXPECT_EQ(wheel.spins, 1);
}

TEST_F(RewardOutcomeTest, FreeSpinKeepsAStoredTimeUntilItIsReplaced) {
  auto& wheel = world.create("400.Ruletka")->add<CallCounter>();
  store.setString(keys::kSpine, engine::formatStamp({2026, 3, 14, 10, 0, 0}));
  // Drops the setup's own write, so the list below holds just what the grant wrote.
  store.writes.clear();
  offer(outcomes::kFreeSpeen);
  watched();
  EXPECT_EQ(store.writes, (std::vector<std::string>{std::string(keys::kSpine)}));
  // The new time is counted from the clock, 23:30:05 plus an hour, and not from the stored 10:00.
  EXPECT_EQ(store.getString(keys::kSpine), engine::formatStamp({2026, 3, 15, 0, 30, 5}));
  EXPECT_EQ(wheel.spins, 1);
}

TEST_F(RewardOutcomeTest, AnUnreadableSpinTimeIsReplacedAndTheWheelSpins) {
  auto& wheel = world.create("400.Ruletka")->add<CallCounter>();
  store.setString(keys::kSpine, "tomorrow");
  offer(outcomes::kFreeSpeen);
  watched();
  EXPECT_EQ(store.getString(keys::kSpine), engine::formatStamp({2026, 3, 15, 0, 30, 5}));
  EXPECT_EQ(wheel.spins, 1);
  EXPECT_EQ(rewards->rewardName, "");
}

// A missing object ends the handler at that step with the name still pending,
// so a later answer (with the object back) still grants it.
TEST_F(RewardOutcomeTest, AMissingObjectStopsTheRowAndKeepsTheName) {
  offer(outcomes::kGetResourcesPlaymode);
  watched();
  EXPECT_EQ(rewards->rewardName, outcomes::kGetResourcesPlaymode);
  // The failure is booked under OmbrelManager, since the handler runs inside its OnReward call.
  EXPECT_EQ(world.failures("OmbrelManager"), 1);

  window("GetResourcesPlayMode");  // present, but "b_receive2" is not
  watched();
  // Both payments are made before the button is looked up, so 2 * 100 gold is stored although the
  // handler stops and the name stays pending.
  EXPECT_EQ(store.getInt(keys::kGold), 200);
  EXPECT_EQ(rewards->rewardName, outcomes::kGetResourcesPlaymode);
}

// The fighter's revive itself is covered with Stats; here only the stop when
// the fighter cannot answer.
TEST_F(RewardOutcomeTest, ReviveWithoutAFighterThatRevivesChangesNothing) {
  engine::ObjectRef panel = world.create("reviveHero");
  world.setTimeScale(0);
  offer(outcomes::kReceiveRevive);
  watched();
  world.create("HERO");  // no component answers "Revive"
  watched();
  // Time stays frozen and the panel stays up, so a revive has to succeed before either is touched.
  EXPECT_EQ(world.timeScale(), 0);
  EXPECT_FALSE(panel.empty());
  EXPECT_EQ(rewards->rewardName, outcomes::kReceiveRevive);
}

TEST_F(RewardOutcomeTest, WeaponRewardIsCreatedByName) {
  auto& weapon = world.create("rewardWeapon")->add<CallCounter>();
  offer(outcomes::kReceiveGameWeapon);
  watched();
  EXPECT_EQ(weapon.weapons, 1);
  // An object without the operation ignores the call and the name clears.
  weapon.object().setName("oldRewardWeapon");
  // The old object was renamed first, so the lookup by name can find only this one, which has no
  // CreateWeapon.
  world.create("rewardWeapon");
  offer(outcomes::kReceiveGameWeapon);
  watched();
  EXPECT_EQ(rewards->rewardName, "");
}

// Pairs an outcome's name with the name of the chest object its handler must find.
struct ChestCase {
  std::string_view reward;
  const char* chest;
};

TEST_F(RewardOutcomeTest, DailyChestsNudgeTheirShopItemsAlongTheirOwnAxes) {
  const ChestCase cases[] = {{outcomes::kDailyWeaponChest, "dailyWeaponChest"},
                             {outcomes::kDailyResourceChest, "dailyResourceChest"},
                             {outcomes::kDailyRunesChest, "dailyRunesChest"},
                             {outcomes::kDailyGemChest, "dailyGemChest"}};
  for (const ChestCase& c : cases) {
    SCOPED_TRACE(c.chest);
    engine::ObjectRef chest = world.create(c.chest);
    // Away from the origin, so a step that mixed world and local coordinates would show up as an
    // offset of 10.
    chest->setPosition({10, 0, 0});
    engine::ObjectRef upright = world.create("b_shopItem", chest);
    engine::ObjectRef turned = world.create("b_shopItem", chest);
    turned->setLocalRotation(90);
    // Only direct children named "b_shopItem" move: this one has another name, and the item below
    // it sits one level too deep.
    engine::ObjectRef other = world.create("label", chest);
    engine::ObjectRef grandchild = world.create("b_shopItem", other);
    offer(c.reward);
    watched();
    EXPECT_EQ(upright->localPosition(), (engine::Vec3{1, 1, 0}));
    // The step is (1, 1) in the item's own axes. Turned by 90 degrees, its x axis points to (0, 1)
    // and its y axis to (-1, 0), which add up to (-1, 1). The rotation leaves rounding errors,
    // hence the tolerance.
    EXPECT_NEAR(turned->localPosition().x, -1, 1e-5);
    EXPECT_NEAR(turned->localPosition().y, 1, 1e-5);
    EXPECT_EQ(other->localPosition(), (engine::Vec3{}));
    EXPECT_EQ(grandchild->localPosition(), (engine::Vec3{}));
    world.destroy(chest);
  }
}

TEST_F(RewardOutcomeTest, DispatcherIsOnePerRun) {
  auto second = world.create("RewardCallback2");
  second->add<RewardCallback>();
  EXPECT_EQ(RewardCallback::Instance(world), rewards);
  // The second dispatcher is removed by the frame; until then Instance must already answer with
  // the first.
  world.frame(0);
  EXPECT_TRUE(second.empty());
}

}  // namespace
