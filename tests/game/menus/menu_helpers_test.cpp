// The menu's small helpers: the multiplayer lock, the rating prompt, the
// second-language caption and the reachability check.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/render/render_types.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "engine/store/memory_store.h"
#include "game/menus/check_internet.h"
#include "game/menus/menu_types.h"
#include "game/menus/rate_it.h"
#include "game/menus/translate_languages.h"
#include "game/menus/unlock_online.h"
#include "game/profile/keys.h"
#include "support/http_server.h"
#include "support/scoped_env.h"

namespace game {
namespace {

// The helpers run here in a bare world without a scene: a test creates objects, adds the component
// under test, runs frames and reads what changed. Members are built in the order they are
// declared, so store, clock and log must stay above the world and the platform that are built from
// them. Platform settings written by a test reach the components through the module added in the
// constructor.
struct MenuHelpers : ::testing::Test {
  engine::MemoryStore store;
  engine::FixedClock clock;
  engine::Log log;
  engine::World world{store, clock, log, 1};
  engine::Platform platform{log, false};
  MenuHelpers() {
    engine::registerRenderTypes();
    registerMenuTypes();
    world.addModule(platform);
  }
  // Passing 1 makes each frame last a whole second, so a timer of 50 seconds can be crossed in
  // some fifty frames.
  void frames(int n, float seconds = 1.0f / 60) {
    for (int i = 0; i < n; ++i) world.frame(seconds);
  }
};

TEST_F(MenuHelpers, MultiplayerButtonIsLockedUntilTenStoryLevelsAreWon) {
  struct Case {
    const char* storyLevel;
    bool locked;
    bool captionGone;
    const char* progress;  // while locked: the levels won so far
  };
  // The stored level is the one to play next, so "10" means nine won and still locked, while "11"
  // means ten won and open. "ten" cannot be read as a number: the button is neither greyed nor
  // unlocked, and both captions stay.
  for (const Case c : {Case{"10", true, false, "9/10"}, Case{"11", false, true, ""},
                       Case{"24", false, true, ""}, Case{"ten", false, false, ""}}) {
    SCOPED_TRACE(c.storyLevel);
    store.setString(keys::kStoryLevel, c.storyLevel);
    engine::ObjectRef caption = world.create("t_lockOnline");
    engine::ObjectRef progress = world.create("t_onlineProgress");
    progress->add<engine::TextLabel>();
    engine::Object& button = *world.create("b_multiplayer");
    button.setTag("Button");
    auto& sprite = button.add<engine::SpriteRenderer>();
    auto& lock = button.add<unlockOnline>();
    lock.texts = caption;
    lock.progress = progress;
    frames(1);
    EXPECT_EQ(button.tag(), c.locked ? "Untagged" : "Button");
    EXPECT_EQ(sprite.color, (c.locked ? engine::Color{0.4f, 0.4f, 0.4f, 1} : engine::Color{}));
    EXPECT_EQ(!caption, c.captionGone);
    EXPECT_EQ(!progress, c.captionGone);
    // Unlocking has already destroyed both captions, so only those that remain are cleaned up. The
    // cases share one world and reuse the same names.
    if (progress) {
      EXPECT_EQ(progress->require<engine::TextLabel>().text, c.progress);
      world.destroy(progress);
    }
    if (caption) world.destroy(caption);
    world.destroy(button.ref());
    frames(1);
  }
  // The count covers all four cases, so it also shows that the three readable levels caused no
  // failure.
  EXPECT_EQ(world.failures("unlockOnline"), 1) << "an unreadable level ends the step";
}

TEST_F(MenuHelpers, RatingPromptHidesItselfEachTimeItIsShown) {
  engine::Object& prompt = *world.create("rateUs");
  engine::ObjectRef star = world.create("star", prompt.ref());
  prompt.add<rateIt>();
  EXPECT_FALSE(prompt.activeSelf());
  // A second round is needed because hiding only on the first activation would pass a single one.
  // No frame runs in between, so the prompt hides within setActive itself.
  for (int i = 0; i < 2; ++i) {
    prompt.setActive(true);
    EXPECT_FALSE(prompt.activeSelf());
    EXPECT_FALSE(star->activeInHierarchy());
  }
}

TEST_F(MenuHelpers, SecondLanguageCaptionReadsTheDeviceLanguageAndChangesNothing) {
  const support::ScopedEnv lang("LANG", "ru_RU.UTF-8");
  engine::Object& o = *world.create("t_caption");
  o.add<engine::TextLabel>().text = "Play";
  auto& t = o.add<translateLanguages>();
  // The Russian text is filled in and the device is Russian, yet the label must keep "Play".
  t.rus = "Igrat*sejchas";
  frames(1);
  EXPECT_EQ(t.language, "ru");
  EXPECT_EQ(o.get<engine::TextLabel>()->text, "Play");
}

// The check's answer comes from a worker thread: frames run until it has
// landed in html.
void awaitAnswer(engine::World& world, CheckInternet& check) {
  // The answer arrives in real time, not in world time, so the limit uses the steady clock and a
  // lost answer fails the test instead of hanging it. The caller must put "pending" into html
  // first, or the loop ends at once.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (check.html == "pending" && std::chrono::steady_clock::now() < giveUp) {
    world.frame(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_NE(check.html, "pending") << "no answer came";
}

std::string padded(std::string text) {
  // resize both cuts and fills: a longer text loses its end, a shorter one gets zero characters up
  // to 80. An empty page that came is therefore 80 zeros, distinct from the empty html of a failed
  // check.
  text.resize(80, '\0');
  return text;
}

TEST_F(MenuHelpers, ReachabilityCheckKeepsThePagesFirst80CharactersAndSaysWhetherItCame) {
  const std::string page = R"(<html itemtype="http://schema.org/WebPage"><title>x</title>)";
  // The marker starts at character 100, beyond the 80 that are kept, so webPage must be false
  // although the full page contains it.
  const std::string longPage = std::string(100, 'a') + "schema.org/WebPage";
  support::HttpServer server({{"/page", {200, page}},
                              {"/long", {200, longPage}},
                              {"/empty", {204, ""}},
                              {"/almost", {299, "ok"}},
                              {"/missing", {404, "not here"}}});
  support::ClosedPort closed;
  struct Case {
    std::string address;
    bool reached;
    std::string html;
    bool webPage;
  };
  const Case cases[] = {
      {server.url("/page"), true, padded(page), true},
      {server.url("/long"), true, longPage.substr(0, 80), false},
      {server.url("/empty"), true, padded(""), false},
      {server.url("/almost"), false, "", false},
      {server.url("/missing"), false, "", false},
      {closed.url("/"), false, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    platform.setSetting("reachabilityAddress", c.address);
    engine::Object& o = *world.create("_CheckInternet");
    auto& check = o.add<CheckInternet>();
    // The status starts as the opposite of what is expected, so a check that never writes it fails
    // in either direction.
    check.InternetStatus = !c.reached;
    check.html = "pending";
    awaitAnswer(world, check);
    EXPECT_EQ(check.InternetStatus, c.reached);
    EXPECT_EQ(check.html, c.html);
    EXPECT_EQ(check.webPage, c.webPage);
    world.destroy(o.ref());
    frames(1);
  }
}

TEST_F(MenuHelpers, ReachabilityIsCheckedAtOnceThenEvery50SecondsAndNeverWithoutAnAddress) {
  support::HttpServer server({{"/", {200, "up"}}});
  engine::Object& o = *world.create("_CheckInternet");
  auto& check = o.add<CheckInternet>();
  frames(60, 1);
  EXPECT_EQ(server.requests(), 0) << "no address: the check is off";
  EXPECT_FALSE(check.InternetStatus);

  platform.setSetting("reachabilityAddress", server.url("/"));
  // A timer of 0 makes the check due at once instead of after the rest of the interval.
  check.timer = 0;
  check.html = "pending";
  awaitAnswer(world, check);
  EXPECT_TRUE(check.InternetStatus);
  frames(49, 1);
  EXPECT_EQ(server.requests(), 1);
  // The first answer has replaced the marker, so it is set again before the frames that start the
  // second check.
  check.html = "pending";
  frames(2, 1);
  awaitAnswer(world, check);
  EXPECT_EQ(server.requests(), 2);
}

}  // namespace
}  // namespace game
