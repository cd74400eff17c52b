/*
 * Exercises the message popup on a small canvas: a text object inside a background, both handed to
 * ShowMessage by reference. Message fills the label, sizes the background to it, logs the measured
 * height and shows both objects, then a timer in game time hides them and empties the text. The
 * fixture runs one zero-length frame after wiring the references, so each test begins with the
 * popup in its hidden state.
 */
#include "game/host/show_message.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_text.h"
#include "engine/render/render_types.h"
#include "engine/store/memory_store.h"
#include "game/host/host_types.h"
#include "game/host/ombrel_manager.h"

using game::ShowMessage;

namespace {

struct ShowMessageTest : ::testing::Test {
  engine::MemoryStore store;
  engine::FixedClock clock;
  engine::Log log;
  engine::World world{store, clock, log, 1};
  engine::ObjectRef text, background;
  ShowMessage* popup = nullptr;

  ShowMessageTest() {
    engine::registerRenderTypes();
    game::registerHostTypes();
    engine::ObjectRef canvas = world.create("Canvas");
    canvas->add<engine::Canvas>();
    background = world.create("MessageBack", canvas);
    background->add<engine::CanvasElement>();
    text = world.create("MessageText", background);
    text->add<engine::CanvasElement>();
    // Starts with some text, so that the empty label checked later proves the popup cleared it.
    text->add<engine::CanvasText>().text = "designer's sample";
    engine::ObjectRef holder = world.create("ShowMessage");
    popup = &holder->add<ShowMessage>();
    popup->textManager = text;
    popup->backgroundTransform = background;
    world.frame(0);
  }
  engine::CanvasText& label() { return text->require<engine::CanvasText>(); }
  // Needs both objects active, so it turns false as soon as either one is hidden.
  bool shown() const { return text->activeSelf() && background->activeSelf(); }
  // Frames of 0.1 s real time.
  void run(float seconds) {
    // Adding 0.5 rounds to the nearest frame count; without it, 1.4f * 10 landing just under 14
    // would lose a frame.
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) world.frame(0.1f);
  }
};

TEST_F(ShowMessageTest, StartsHiddenAndEmpty) {
  EXPECT_FALSE(text->activeSelf());
  EXPECT_FALSE(background->activeSelf());
  EXPECT_EQ(label().text, "");
}

TEST_F(ShowMessageTest, ShowsTheTextOverABackgroundSizedToIt) {
  popup->Message("Not enough gems");
  ASSERT_TRUE(shown());
  EXPECT_EQ(label().text, "Not enough gems");
  EXPECT_GT(label().preferredHeight(), 0);
  // The full-width colon, then the height as a number that reads back exactly.
  const std::string prefix = "textManager.preferredHeight\uFF1A";
  const std::string line = log.lines().back().text;
  ASSERT_EQ(line.substr(0, prefix.size()), prefix);
  EXPECT_EQ(std::stof(line.substr(prefix.size())), label().preferredHeight());
  // The width follows the text with 30 added, while the height is a fixed 80 and does not use the
  // logged value.
  EXPECT_EQ(background->require<engine::CanvasElement>().size,
            (engine::Vec2{label().preferredWidth() + 30, 80}));
}

TEST_F(ShowMessageTest, WaitsOneAndAHalfSecondsOfGameTime) {
  world.setTimeScale(0);
  popup->Message("Paused");
  // Fifty frames at time scale 0 must not use up the wait. After that, 1.4 s falls short of the
  // 1.5 s limit and 1.6 s is past it.
  run(5);
  EXPECT_TRUE(shown());
  world.setTimeScale(1);
  run(1.4f);
  EXPECT_TRUE(shown());
  run(0.2f);
  EXPECT_FALSE(shown());
  EXPECT_EQ(label().text, "");
}

TEST_F(ShowMessageTest, ASecondMessageSharesThePopupAndTheFirstTimerHidesIt) {
  popup->Message("First");
  run(1);
  popup->Message("Second");
  EXPECT_EQ(label().text, "Second");
  // The first timer started at 0 and ends at 1.5 s. This run reaches 1.6 s, so the second message,
  // shown at 1.0 s, gets only about half a second.
  run(0.6f);
  EXPECT_FALSE(shown());
  EXPECT_EQ(label().text, "");
}

TEST_F(ShowMessageTest, WithoutATextItDoesNothing) {
  popup->textManager = {};
  // Counting the lines shows that the call returns before the height is logged.
  size_t lines = log.lines().size();
  popup->Message("Lost");
  EXPECT_EQ(log.lines().size(), lines);
  EXPECT_FALSE(background->activeSelf());
}

TEST_F(ShowMessageTest, FirstInstanceWinsAndCarriesOnByName) {
  engine::ObjectRef copy = world.create("ShowMessage");
  copy->add<ShowMessage>();
  world.frame(0);
  EXPECT_TRUE(copy.empty());
  EXPECT_EQ(ShowMessage::Instance(world), popup);
  // Sent by name with a string argument, the call has to reach the surviving popup just as a
  // direct one does.
  EXPECT_TRUE(world.sendMessage(popup->object().ref(), "Message", std::string("By name")));
  EXPECT_EQ(label().text, "By name");
}

}  // namespace
