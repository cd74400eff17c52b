// JniHost against a real JVM running the Java classes in java/. One JVM serves
// the whole process: JNI cannot start another after it.
#include "engine/host/jni_host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/host/jni_env.h"
#include "engine/host/jni_error.h"
#include "engine/host/jni_text.h"
#include "engine/host/jvm.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC announces AddressSanitizer with this macro, Clang through __has_feature. The Clang check has
// an #if of its own because a preprocessor without __has_feature cannot parse the call, even
// behind a defined() in the same expression.
#define TF_HOST_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TF_HOST_TEST_ASAN 1
#endif
#endif

#ifdef TF_HOST_TEST_ASAN
// The JVM is never destroyed, so what it allocated is still held at exit, out
// of LeakSanitizer's sight; only the JVM's own libraries are excused.
extern "C" const char* __lsan_default_suppressions() {
  // The sanitizer's runtime finds this function by its plain C name. Each line is one pattern
  // matched against the stack of a leaked allocation, so a leak that touches neither library is
  // still reported.
  return "leak:libjvm.so\nleak:libzip.so\n";
}
#endif

namespace engine {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// The class whose currentActivity the host calls into. The dotted form is used here; FindClass in
// callTestHost needs slashes.
constexpr const char* kPlayerClass = "com.tetherfight.hosttest.TestHost";

JavaVM* testJvm() {
  // Each SetUp comes through here, so from the second call on startJvm has to hand back the JVM
  // that is already running. -Xcheck:jni makes the JVM print warnings about JNI misuse, which the
  // last test relies on.
  return startJvm({"-Xrs", "-Xcheck:jni", std::string("-Djava.class.path=") + TF_HOST_TEST_JAR});
}

// Everything written to stdout and stderr (the JVM's own warnings included)
// while it lives.
class OutputCapture {
 public:
  OutputCapture() {
    // Text still buffered from before belongs to the old output; without this flush it would end
    // up in the capture.
    std::fflush(nullptr);
    file_ = std::tmpfile();
    for (int fd : {1, 2}) {
      // The swap is made on descriptors, not on C++ streams, because the JVM writes past those.
      // Descriptor 1 is kept in slot 0 and descriptor 2 in slot 1.
      saved_[fd - 1] = dup(fd);
      dup2(fileno(file_), fd);
    }
  }
  ~OutputCapture() { std::fclose(file_); }

  // Call it once, after the code under watch: this is what gives stdout and stderr back.
  std::string finish() {
    // Pushes buffered text into the file while the descriptors still point there.
    std::fflush(nullptr);
    for (int fd : {1, 2}) {
      dup2(saved_[fd - 1], fd);
      close(saved_[fd - 1]);
    }
    // The duplicated descriptors share the file's offset, which stands at the end after the
    // writes.
    std::rewind(file_);
    std::string text;
    for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_)) text += static_cast<char>(c);
    return text;
  }

 private:
  std::FILE* file_;
  int saved_[2]{};
};

class JniHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vm_ = testJvm();
    // The Java side's state is static and outlives a test, so calls recorded earlier are dropped
    // before the new host is made.
    callTestHost("reset");
    host_ = std::make_unique<JniHost>(vm_, kPlayerClass);
  }

  JNIEnv* env() const {
    JNIEnv* env = nullptr;
    // Gives an environment only on a thread attached to the JVM; on others the pointer is null.
    vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    return env;
  }

  // Calls a static method of TestHost: "reset", "clear" ()V or "takeCalls".
  std::string callTestHost(const char* method) {
    JNIEnv* jni = env();
    LocalFrame frame(jni, 8);
    jclass cls = jni->FindClass("com/tetherfight/hosttest/TestHost");
    // A pending Java exception must be dealt with before the next ordinary JNI call, hence a check
    // after each step.
    throwIfJavaException(jni);
    bool returnsText = std::string(method) == "takeCalls";
    jmethodID id =
        jni->GetStaticMethodID(cls, method, returnsText ? "()Ljava/lang/String;" : "()V");
    throwIfJavaException(jni);
    std::string text;
    if (returnsText) {
      auto result = static_cast<jstring>(jni->CallStaticObjectMethod(cls, id));
      throwIfJavaException(jni);
      // Converted to a C++ string before the frame ends, since the Java string is a local
      // reference that does not outlive it.
      text = fromJavaString(jni, result);
    } else {
      jni->CallStaticVoidMethod(cls, id);
      throwIfJavaException(jni);
    }
    return text;
  }

  std::string takeCalls() { return callTestHost("takeCalls"); }

  JavaVM* vm_ = nullptr;
  std::unique_ptr<JniHost> host_;
};

// Waits up to 5 s for `count` answers; the host sends them from its own threads.
std::vector<HostCallback> waitForAnswers(Host& host, std::size_t count) {
  std::vector<HostCallback> answers;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (answers.size() < count && std::chrono::steady_clock::now() < deadline) {
    for (HostCallback& answer : host.drain()) answers.push_back(std::move(answer));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // After a timeout this holds fewer answers than asked for, and a single drain may bring more, so
  // callers check the size before indexing.
  return answers;
}

TEST_F(JniHostTest, ArgumentsPickTheOverloadOfTheirBoxedTypes) {
  struct Case {
    const char* method;
    std::vector<HostArg> args;
    const char* received;
  };
  // An int arrives as Integer and a float as Float, so the same method name reaches three
  // overloads. The last case also carries a character beyond the 16-bit range, which JNI's
  // modified UTF-8 encodes differently from plain UTF-8.
  const Case cases[] = {
      {"ShowBanner", {7}, "ShowBanner(java.lang.Integer 7)"},
      {"ShowBanner", {2.5f}, "ShowBanner(java.lang.Float 2.5)"},
      {"ShowBanner", {std::string("top")}, "ShowBanner(java.lang.String top)"},
      {"HideBanner", {}, "HideBanner()"},
      {"LogEvent",
       {std::string("win é 🥊"), 3, -0.25f},
       "LogEvent(java.lang.String win é 🥊, java.lang.Integer 3, java.lang.Float -0.25)"},
  };
  for (const Case& c : cases) {
    host_->callVoid(c.method, c.args);
    EXPECT_EQ(takeCalls(), c.received);
  }
}

TEST_F(JniHostTest, FailuresCarryTheJavaExceptionText) {
  struct Case {
    const char* playerClass;
    const char* method;
    std::vector<HostArg> args;
    const char* error;
  };
  // The cases fail one step further each time: finding the class, its field, a method of that
  // name, one with those argument types, and finally inside the Java method itself.
  const Case cases[] = {
      {"com.tetherfight.hosttest.Missing",
       "ShowBanner",
       {7},
       "java.lang.ClassNotFoundException: com.tetherfight.hosttest.Missing"},
      {"com/tetherfight/host/GameBridge",
       "ShowBanner",
       {7},
       "java.lang.NoSuchFieldException: currentActivity"},
      {kPlayerClass,
       "ShowSplash",
       {},
       "java.lang.NoSuchMethodException: com.tetherfight.hosttest.TestActivity.ShowSplash()"},
      {kPlayerClass,
       "ShowBanner",
       {7, 8},
       "java.lang.NoSuchMethodException: "
       "com.tetherfight.hosttest.TestActivity.ShowBanner(int,int)"},
      {kPlayerClass,
       "ShowInterstitialAd",
       {},
       "java.lang.IllegalStateException: no interstitial loaded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    // Built outside the expectation: even a missing player class raises no error here, only on the
    // first call.
    JniHost host(vm_, c.playerClass);
    EXPECT_THAT([&] { host.callVoid(c.method, c.args); },
                ThrowsMessage<HostCallError>(::testing::StrEq(c.error)));
    // The failure left nothing pending: the next call goes through.
    host_->callVoid("HideBanner", {});
    EXPECT_EQ(takeCalls(), "HideBanner()");
  }
}

TEST_F(JniHostTest, EmptyActivityIsLookedUpAgainOnTheNextCall) {
  callTestHost("clear");
  EXPECT_THAT([&] { host_->callVoid("ShowBanner", {7}); },
              ThrowsMessage<HostCallError>(
                  ::testing::StrEq("com.tetherfight.hosttest.TestHost.currentActivity is null")));
  callTestHost("reset");
  // The same host works again, so it kept neither the null activity nor the failure.
  host_->callVoid("ShowBanner", {7});
  EXPECT_EQ(takeCalls(), "ShowBanner(java.lang.Integer 7)");
}

TEST_F(JniHostTest, BridgeClassMustDeclareTheNativeMethod) {
  // Unlike the player class, the bridge class is checked in the constructor.
  EXPECT_THAT([&] { JniHost(vm_, kPlayerClass, "com.tetherfight.hosttest.NoBridge"); },
              ThrowsMessage<HostCallError>(
                  HasSubstr("java.lang.NoClassDefFoundError: com/tetherfight/hosttest/NoBridge")));
  // This class exists but lacks the native method, so the error differs from the one for a missing
  // class.
  EXPECT_THAT([&] { JniHost(vm_, kPlayerClass, kPlayerClass); },
              ThrowsMessage<HostCallError>(HasSubstr("java.lang.NoSuchMethodError")));
}

TEST_F(JniHostTest, CallsFromAThreadTheJvmDoesNotKnow) {
  std::string error;
  // An exception leaving a thread's function would terminate the process, so its text is carried
  // out in error and read after the join.
  std::thread worker([&] {
    try {
      host_->callVoid("ShowBanner", {3});
    } catch (const HostCallError& e) {
      error = e.what();
    }
  });
  worker.join();
  EXPECT_EQ(error, "");
  EXPECT_EQ(takeCalls(), "ShowBanner(java.lang.Integer 3)");
}

TEST_F(JniHostTest, AnswerFromAJavaThreadIsDrainedOnTheMainThread) {
  host_->callVoid("ShowRewardVideoAd", {1});
  host_->callVoid("ShowRewardVideoAd", {0});
  auto answers = waitForAnswers(*host_, 2);
  ASSERT_EQ(answers.size(), 2u);
  // Two Java threads: either may answer first.
  std::vector<std::string> arguments{answers[0].argument, answers[1].argument};
  EXPECT_THAT(arguments, ::testing::UnorderedElementsAre("1", "0"));
  for (const HostCallback& answer : answers) {
    EXPECT_EQ(answer.object, "AdService");
    EXPECT_EQ(answer.method, "OnReward");
  }
}

TEST_F(JniHostTest, AnswersGoToTheNewestHostAlive) {
  {
    JniHost newer(vm_, kPlayerClass);
    newer.callVoid("ShowRewardVideoAd", {1});
    EXPECT_EQ(waitForAnswers(newer, 1).size(), 1u);
  }
  // The newer host is gone by now, so the answer must reach the one from SetUp, which is still
  // alive.
  host_->callVoid("ShowRewardVideoAd", {1});
  auto answers = waitForAnswers(*host_, 1);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].argument, "1");
}

TEST_F(JniHostTest, CheckedJniStaysSilentThroughManyCalls) {
  // -Xcheck:jni prints a warning for an unchecked exception or for local
  // references beyond a frame's capacity; enough calls would show a leak.
  OutputCapture capture;
  for (int i = 0; i < 100; ++i) {
    host_->callVoid("LogEvent", {std::string("round"), i, 0.5f});
    // The three failures leave by different routes: no such method, an exception thrown by the
    // Java method, and a missing class. Each has to clear its exception and release its
    // references.
    EXPECT_THROW(host_->callVoid("ShowSplash", {i}), HostCallError);
    EXPECT_THROW(host_->callVoid("ShowInterstitialAd", {}), HostCallError);
    JniHost missing(vm_, "com.tetherfight.hosttest.Missing");
    EXPECT_THROW(missing.callVoid("ShowBanner", {i}), HostCallError);
  }
  host_->callVoid("ShowRewardVideoAd", {1});
  EXPECT_EQ(waitForAnswers(*host_, 1).size(), 1u);
  takeCalls();
  // A failed check above prints into the capture as well, so its text would appear in this
  // comparison.
  EXPECT_EQ(capture.finish(), "");
}

}  // namespace
}  // namespace engine
