#include "engine/platform/http_probe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "support/http_server.h"

namespace engine {
namespace {

using support::HttpServer;

// Waits for the worker's answer; a probe that never answers fails here.
HttpProbe::Result await(HttpProbe& probe) {
  // The steady clock keeps the 30 second limit right even if the system time is changed during the
  // wait.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < giveUp) {
    if (auto r = probe.poll()) return *r;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ADD_FAILURE() << "the probe did not answer";
  // ADD_FAILURE does not leave the function, so an empty result lets the caller finish its own
  // checks.
  return {};
}

std::string repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

TEST(HttpProbe, KeepsTheStatusAndTheBodysFirst80Characters) {
  const std::string longBody = repeat("0123456789", 20);
  HttpServer server({{"/short", {200, "<html>hi</html>"}},
                     {"/long", {200, longBody}},
                     {"/empty", {200, ""}},
                     {"/utf8", {200, repeat("\xC3\xA9", 100)}},
                     {"/missing", {404, "gone"}},
                     {"/fault", {500, "oops"}}});
  support::ClosedPort closed;
  struct Case {
    std::string url;
    int status;
    std::string head;
  };
  // The limit counts characters, not bytes: of 100 two-byte characters 80 are kept, which is 160
  // bytes. Status 0 means that no HTTP answer came, as with the closed port, the ftp address and
  // the text that is no address. A 404 or 500 is an ordinary answer and keeps its body.
  const Case cases[] = {
      {server.url("/short"), 200, "<html>hi</html>"},
      {server.url("/long"), 200, longBody.substr(0, 80)},
      {server.url("/empty"), 200, ""},
      {server.url("/utf8"), 200, repeat("\xC3\xA9", 80)},
      {server.url("/missing"), 404, "gone"},
      {server.url("/fault"), 500, "oops"},
      {closed.url("/"), 0, ""},
      {"ftp://127.0.0.1/", 0, ""},
      {"not an address", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    HttpProbe probe;
    probe.start(c.url);
    const HttpProbe::Result r = await(probe);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.head, c.head);
    EXPECT_FALSE(probe.poll()) << "a result is handed over once";
  }
}

TEST(HttpProbe, AStartWhileOneRunsIsIgnoredAndALaterOneRunsAgain) {
  HttpServer server({{"/a", {200, "a"}}, {"/b", {200, "b"}}});
  HttpProbe probe;
  EXPECT_FALSE(probe.poll()) << "nothing started";
  probe.start(server.url("/a"));
  probe.start(server.url("/b"));
  // Also once "a" has come back: its answer is not dropped before it is polled.
  while (probe.running()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  // The probe is idle by now, but the answer "a" has not been polled, so this start is ignored
  // too.
  probe.start(server.url("/b"));
  EXPECT_EQ(await(probe).head, "a");
  probe.start(server.url("/b"));
  EXPECT_EQ(await(probe).head, "b");
  // One request for "a" and one for the last "b": the two ignored starts never reached the server.
  EXPECT_EQ(server.requests(), 2);
}

// A hostile server: a body of bytes that begin no character (which never
// filled the character count and grew at network speed), an endless body, a
// body a byte at a time and a redirect loop. Each ends with little kept, and
// the frame's calls return at once while the request runs.
TEST(HttpProbe, AHostileServerEndsWithLittleKeptAndNeverHoldsAFrame) {
  constexpr size_t kEndless = 64u << 20;  // the server's own cap: far past anything kept
  using Reply = HttpServer::Reply;
  HttpServer server({{"/continuations", Reply::repeated("\x80\xBF", kEndless)},
                     {"/endless", Reply::repeated("abc", kEndless)},
                     {"/slow", Reply::slow(std::string(1000, 'x'), 50)},
                     {"/loop", Reply::redirect("/loop")}});
  struct Case {
    const char* path;
    int status;
    size_t atMostBytes;
  };
  for (const Case& c : {Case{"/continuations", 200, 320}, Case{"/endless", 200, 80},
                        Case{"/slow", 0, 0}, Case{"/loop", 0, 0}}) {
    SCOPED_TRACE(c.path);
    HttpProbe probe(80, {1, 1});
    probe.start(server.url(c.path));
    EXPECT_FALSE(probe.poll()) << "start() hands nothing back at once: the answer comes later";
    const HttpProbe::Result r = await(probe);
    EXPECT_EQ(r.status, c.status);
    EXPECT_LE(r.head.size(), c.atMostBytes);
  }
  EXPECT_EQ(HttpProbe::Result{}.head, "");
  EXPECT_LE(server.requests(), 3 + 1 + 3 + 1) << "three redirects at most";
}

// With timeouts of an hour, only the abort can end a request the server
// never answers: a destructor that waited for the transfer would hang here.
TEST(HttpProbe, DestroyingAProbeAbortsARequestThatHangs) {
  HttpServer server({{"/hang", {0, ""}}});
  {
    HttpProbe probe(80, {3600, 3600});
    probe.start(server.url("/hang"));
    while (server.requests() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // The loop above waited until the server had the request, so the destructor at the end of this
    // block meets a transfer in flight.
    EXPECT_TRUE(probe.running());
    EXPECT_FALSE(probe.poll());
  }
  // Getting here at all is the result being tested.
  SUCCEED();
}

}  // namespace
}  // namespace engine
