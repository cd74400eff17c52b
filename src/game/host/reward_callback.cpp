#include "game/host/reward_callback.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "game/host/ombrel_manager.h"
#include "game/profile/keys.h"
#include "game/profile/wallet.h"
#include "game/rewards/get_resources.h"
#include "game/widgets/reward_card.h"

namespace game {

namespace {

// Moves every "b_shopItem" child of a chest offer by (1, 1) along its own
// axes; the offer button notices the move and grants its chest.
void nudgeShopItems(engine::World& world, std::string_view chestName) {
  engine::Object& chest = *world.find(chestName);
  for (const auto& c : chest.children()) {
    engine::Object* item = c.get();
    if (!item || item->name() != "b_shopItem") continue;
    engine::Vec2 step = engine::rotate({1, 1}, item->rotation());
    item->setPosition(item->position() + engine::Vec3(step));
  }
}

// A call by name that the object must answer: the fighter and the wheel live
// in other modules, and an object without the operation ends the row like a
// missing component would.
void callRequired(engine::World& world, std::string_view objectName, std::string_view op) {
  if (!world.sendMessage(world.find(objectName), op))
    throw engine::MissingReference("\"" + std::string(objectName) + "\" has no " + std::string(op));
}

void payTwiceMore(engine::World& world, std::string_view windowName) {
  auto& window = world.find(windowName)->require<GetResources>();
  window.SetResource();
  window.SetResource();
}

// What the video added: twice every amount of the fight's window.
std::vector<RewardLine> paidTwiceMore(engine::World& world, std::string_view windowName) {
  const auto& window = world.find(windowName)->require<GetResources>();
  std::vector<RewardLine> lines;
  for (const GetResources::Row& row : GetResources::kRows)
    if (const int amount = window.*row.amount; amount > 0)
      lines.push_back({std::string(row.key), 2 * amount});
  return lines;
}

}  // namespace

RewardCallback* RewardCallback::Instance(engine::World& world) {
  return world.instance<RewardCallback>();
}

void RewardCallback::awake() {
  world().claimFirstInstance(*this);
}

void RewardCallback::setRewardName(std::string name) {
  rewardName = std::move(name);
}

void RewardCallback::RewardCallBack() {
  if (rewardName.empty()) return;
  engine::World& w = world();
  using namespace outcomes;
  // Each row is tested on its own; a missing object throws out of the handler
  // before the name is cleared.
  if (rewardName == kDailyWeaponChest) nudgeShopItems(w, "dailyWeaponChest");
  if (rewardName == kDailyResourceChest) nudgeShopItems(w, "dailyResourceChest");
  if (rewardName == kDailyRunesChest) nudgeShopItems(w, "dailyRunesChest");
  if (rewardName == kDailyGemChest) nudgeShopItems(w, "dailyGemChest");
  if (rewardName == kReceiveGameWeapon) w.sendMessage(w.find("rewardWeapon"), "CreateWeapon");
  if (rewardName == kReceiveRevive) {
    callRequired(w, "HERO", "Revive");
    w.setTimeScale(1);
    w.destroy(w.find("reviveHero"));
  }
  if (rewardName == kDailyReward) {
    // Paid once when the bundle opened: three times in all.
    payTwiceMore(w, "DailyReward(Clone)");
    w.destroy(w.find("DailyReward(Clone)"));
    showWallet(w);
  }
  if (rewardName == kGetResourcesPlaymode) {
    payTwiceMore(w, "GetResourcesPlayMode");
    RewardCard::show(w, "video", paidTwiceMore(w, "GetResourcesPlayMode"));
    w.destroy(w.find("b_receive2"));
  }
  if (rewardName == kGetScrollPlaymode) w.store().addInt(keys::kScrollUpgrade, 1);
  if (rewardName == kFreeSpeen) {
    engine::Store& store = w.store();
    if (store.getString(keys::kSpine).empty())
      store.setString(keys::kSpine, engine::formatStamp(w.clock().now()));
    // A stamp that does not read back (a damaged profile) is simply replaced:
    // the next free spin is an hour away.
    store.setString(keys::kSpine, engine::formatStamp(engine::addHours(w.clock().now(), 1)));
    callRequired(w, "400.Ruletka", "DoSpin");
  }
  rewardName.clear();
}

void offerRewardedVideo(engine::World& world, std::string_view rewardName) {
  RewardCallback* callback = RewardCallback::Instance(world);
  if (!callback) throw engine::MissingReference("no reward dispatcher is alive");
  callback->setRewardName(std::string(rewardName));
  OmbrelManager* ads = OmbrelManager::Instance(world);
  if (!ads) throw engine::MissingReference("no ad service is alive");
  engine::World* w = &world;
  ads->ShowReward(
      [w] {
        if (RewardCallback* c = RewardCallback::Instance(*w)) c->RewardCallBack();
      },
      nullptr);
}

void RewardCallback::describe(engine::TypeBuilder<RewardCallback>& b) {
  b.op("setRewardName", &RewardCallback::setRewardName)
      .op("RewardCallBack", &RewardCallback::RewardCallBack);
}

}  // namespace game
