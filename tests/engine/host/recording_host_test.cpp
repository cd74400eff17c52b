/*
 * Checks the host double that stands in for the Java side: it keeps a list of calls, throws where
 * told to, and queues answers for drain. Failures and answers are set up by the test itself, so no
 * JVM is needed. The last test uses the queue from several threads at once.
 */
#include "engine/host/recording_host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(RecordingHostTest, RecordsEveryCallInOrderFailedOnesToo) {
  RecordingHost host;
  host.failOn("ShowInterstitialAd", "no fill");
  host.callVoid("ShowBanner", {7});
  // The call throws but still has to appear in the list below, between the other two.
  EXPECT_THROW(host.callVoid("ShowInterstitialAd", {}), HostCallError);
  host.callVoid("LogEvent", {std::string("win"), 2, 0.5f});

  EXPECT_THAT(host.calls(),
              ElementsAre(RecordedCall{"ShowBanner", {7}}, RecordedCall{"ShowInterstitialAd", {}},
                          RecordedCall{"LogEvent", {std::string("win"), 2, 0.5f}}));
  // Strings are shown in quotes and floats with an f, so 2 and 2.0f cannot be confused in a
  // message.
  EXPECT_EQ(toString(host.calls()[2]), "LogEvent(\"win\", 2, 0.5f)");
}

TEST(RecordingHostTest, FailsWithTheGivenMessageUntilToldToStop) {
  RecordingHost host;
  host.failOn("ShowRewardVideoAd", "no reward ad loaded");
  try {
    host.callVoid("ShowRewardVideoAd", {});
    FAIL() << "expected a HostCallError";
  } catch (const HostCallError& error) {
    EXPECT_STREQ(error.what(), "no reward ad loaded");
  }
  // failOn affects only the method it names.
  EXPECT_NO_THROW(host.callVoid("ShowBanner", {1}));

  host.failAll("host gone");
  EXPECT_THAT([&] { host.callVoid("ShowBanner", {1}); },
              ::testing::ThrowsMessage<HostCallError>(HasSubstr("host gone")));

  // Lifts both kinds of failure: the one for all calls and the earlier one for ShowRewardVideoAd,
  // as the next two calls show.
  host.stopFailing();
  EXPECT_NO_THROW(host.callVoid("ShowRewardVideoAd", {}));
  EXPECT_NO_THROW(host.callVoid("ShowBanner", {1}));
}

TEST(RecordingHostTest, AnswersAreDrainedOnceOldestFirst) {
  RecordingHost host;
  host.answer("AdService", "OnReward", "1");
  host.answer("AdService", "OnReward", "0");
  auto drained = host.drain();
  ASSERT_EQ(drained.size(), 2u);
  EXPECT_EQ(drained[0].argument, "1");
  EXPECT_EQ(drained[1].argument, "0");
  EXPECT_TRUE(host.drain().empty());
}

TEST(RecordingHostTest, AnswersFromManyThreadsAllArrive) {
  RecordingHost host;
  std::vector<std::thread> threads;
  // Four threads with 250 answers each make the 1000 awaited below, and draining starts while they
  // are still sending.
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&host, t] {
      for (int i = 0; i < 250; ++i) host.answer("AdService", "OnReward", std::to_string(t));
    });
  }
  std::size_t received = 0;
  while (received < 1000) received += host.drain().size();
  for (auto& thread : threads) thread.join();
  // One more drain after the join would bring up any answer delivered twice and push the sum past
  // 1000.
  EXPECT_EQ(received + host.drain().size(), 1000u);
}

}  // namespace
}  // namespace engine
