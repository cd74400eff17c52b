/*
 * Drives OmbrelManager against a recording host and checks both directions of the traffic:
 * requests leave as named host calls with log lines, and answers come back as the text passed to
 * OnReward. The fixture wires store, clock, log, world and host module before it adds the
 * component, so each test starts with a working pair. Most tests call the component directly. One
 * sends the answer through the host, which delivers it on the next world frame. The log-out test
 * uses its own host that inspects the store during the call.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/host/host_module.h"
#include "engine/host/recording_host.h"
#include "engine/store/memory_store.h"
#include "game/host/host_types.h"
#include "game/host/ombrel_manager.h"

using engine::HostArg;
using engine::RecordedCall;
using game::OmbrelManager;

namespace {

struct AdServiceTest : ::testing::Test {
  engine::MemoryStore store;
  engine::FixedClock clock;
  engine::Log log;
  // The world is built from the three members above it. Members are initialised in declaration
  // order, so store, clock and log must stay declared first.
  engine::World world{store, clock, log, 1};
  engine::RecordingHost host;
  engine::HostModule hostModule{host};
  OmbrelManager* ads = nullptr;
  int completed = 0, failed = 0;

  AdServiceTest() {
    game::registerHostTypes();
    world.addModule(hostModule);
    ads = &world.create("AdService")->add<OmbrelManager>();
  }
  OmbrelManager::Action onDone() {
    return [this] { ++completed; };
  }
  OmbrelManager::Action onFail() {
    return [this] { ++failed; };
  }
  // Keeps the log's order but drops Debug lines, so extra debug output cannot break the exact
  // comparison.
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& line : log.lines())
      if (line.level != engine::LogLevel::Debug) out.push_back(line.text);
    return out;
  }
};

TEST_F(AdServiceTest, RequestsReachTheHostWithTheirLogLines) {
  ads->ShowBanner(7);
  ads->HideBanner();
  ads->ShowNativeOrInter();
  ads->ShowNativeBanner();
  EXPECT_EQ(host.calls(), (std::vector<RecordedCall>{{"ShowBanner", {HostArg(7)}},
                                                     {"HideBanner", {}},
                                                     {"ShowInterstitial", {}},
                                                     {"ShowBanner", {HostArg(0)}}}));
  EXPECT_EQ(texts(), (std::vector<std::string>{
                         "OmbrelManager ShowBanner", "CallPlatformFunc:ShowBanner",
                         "OmbrelManager HideBanner", "CallPlatformFunc:HideBanner",
                         "OmbrelManager ShowInterstitial", "CallPlatformFunc:ShowInterstitial",
                         "OmbrelManager ShowNativeOrInter", "OmbrelManager ShowBanner",
                         "CallPlatformFunc:ShowBanner"}));
}

TEST_F(AdServiceTest, AFailingHostCallBecomesTheErrorLine) {
  host.failOn("ShowInterstitial", "java.lang.NoSuchMethodException: ShowInterstitial");
  ads->ShowInterstitial();
  ASSERT_EQ(log.lines().back().level, engine::LogLevel::Error);
  EXPECT_EQ(log.lines().back().text,
            "callSdk\u00A0error:java.lang.NoSuchMethodException: ShowInterstitial");
}

TEST_F(AdServiceTest, RewardAnswersRunTheStoredCallbacks) {
  ads->ShowReward(onDone(), nullptr);
  ads->OnReward("1");
  ads->OnReward("1");  // a second "1" without a new request runs it again
  EXPECT_EQ(completed, 2);
  ads->OnReward("0");  // no failure callback stored: nothing
  EXPECT_EQ(failed, 0);
  ads->ShowReward(nullptr, onFail());  // an empty completed callback keeps the old one
  ads->ShowRewardVideoAd();
  // ShowRewardVideoAd passed no callbacks, so both stored ones still serve: "0" takes failed from
  // 0 to 1 and "1" takes completed from 2 to 3.
  ads->OnReward("0");
  ads->OnReward("1");
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(completed, 3);
  // The answer is matched as exact text, not parsed: " 1" with its leading space counts as neither
  // success nor failure.
  for (const char* other : {"", "true", " 1", "2"}) ads->OnReward(other);
  EXPECT_EQ(completed, 3);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(log.lines().back().text, "OmbrelManagerLog CallBack:SuccessReward");
}

TEST_F(AdServiceTest, HostAnswersArriveByNameOnTheMainThreadFrame) {
  ads->ShowReward(onDone(), nullptr);
  host.answer("AdService", "OnReward", "1");
  // The answer waits for a frame; a callback run inside answer() would already show 1 here.
  EXPECT_EQ(completed, 0);
  world.frame(1.0f / 60);
  EXPECT_EQ(completed, 1);
}

TEST_F(AdServiceTest, FirstInstanceWinsAcrossCopies) {
  auto second = world.create("AdService2");
  second->add<OmbrelManager>();
  EXPECT_EQ(OmbrelManager::Instance(world), ads);
  // The copy is gone only after a frame, but Instance has to name the first component before that
  // too.
  world.frame(0);
  EXPECT_FALSE(second.get());
  EXPECT_EQ(OmbrelManager::Instance(world), ads);
}

// Looks at the store at the moment the host hears of the log-out.
struct StoreWatchingHost : engine::Host {
  engine::MemoryStore& store;
  bool emptyAndDurable = false;
  explicit StoreWatchingHost(engine::MemoryStore& s) : store(s) {}
  void callVoid(const std::string& method, const std::vector<HostArg>&) override {
    // Sampled inside the host call, because a look at the store after Logout returns could not
    // tell which came first. The flag starts false, so a log-out that never reaches the host fails
    // as well.
    if (method == "Logout") emptyAndDurable = !store.has("gold") && !store.pending();
  }
};

TEST(AdServiceLogout, EmptiesTheStoreBeforeTellingTheHost) {
  engine::MemoryStore store;
  engine::FixedClock clock;
  engine::Log log;
  engine::World world{store, clock, log, 1};
  StoreWatchingHost host(store);
  engine::HostModule module(host);
  world.addModule(module);
  game::registerHostTypes();
  auto& ads = world.create("AdService")->add<OmbrelManager>();
  store.setInt("gold", 5);
  store.commit();
  ads.Logout();
  EXPECT_TRUE(host.emptyAndDurable);
}

}  // namespace
