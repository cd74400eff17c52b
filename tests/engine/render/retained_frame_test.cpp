// A frame painted over the last one only where it changed looks exactly as
// one drawn afresh, whatever changed: a piece moved, recoloured, hidden,
// retexted or put above another, the camera moved, the frame resized; and so
// does one whose changed regions start from the kept picture of what lies
// under them, or that leaves out what changed under an opaque piece.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/canvas_text.h"
#include "engine/render/text_label.h"
#include "render_fixture.h"

namespace rendertest {
namespace {

struct RetainedFrame : RenderTest {
  RetainedFrame() {
    sprite("square", kRed, {-2, 1, 0}, {2, 2});
    sprite("circle", kBlue, {-1.2f, 0.6f, 0}, {1.5f, 1.5f});
    sprite("triangle", kGreen, {2, -1, 0});
    engine::ObjectRef label = world.create("label");
    label->setPosition({0, -2, 0});
    auto& text = label->add<engine::TextLabel>();
    text.text = "312";
    text.size = 1;
    text.order = 3;
    engine::ObjectRef canvas = world.create("canvas");
    canvas->add<engine::Canvas>();
    engine::ObjectRef score = world.create("score", canvas);
    score->add<engine::CanvasElement>().anchor = "topRight";
    score->require<engine::CanvasElement>().offset = {-60, -40};
    auto& shown = score->add<engine::CanvasText>();
    shown.text = "Gold 100";
    shown.color = {1, 1, 0, 1};
    world.frame(0);
  }

  // Pixels of the kept frame that differ at all from a renderer's first frame.
  int differences() {
    const Vec2 size = renderer.screenSize();
    engine::Renderer fresh(static_cast<int>(size.x), static_cast<int>(size.y), testArt());
    fresh.draw(world);
    int n = 0;
    for (int y = 0; y < static_cast<int>(size.y); ++y)
      for (int x = 0; x < static_cast<int>(size.x); ++x) {
        const Color a = at(x, y), b = fresh.pixel(x, y);
        n += a.r == b.r && a.g == b.g && a.b == b.b ? 0 : 1;
      }
    return n;
  }

  engine::Object& named(const char* name) { return *world.find(name); }
};

TEST_F(RetainedFrame, PaintsOnlyWhatChangedAndLooksAsDrawnAfresh) {
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"a piece moved",
       [this] {
         named("triangle").setPosition({2.3f, -0.7f, 0});
       }},
      {"a piece turned translucent over another",
       [this] {
         named("circle").require<engine::SpriteRenderer>().color = {0, 0, 1, 0.5f};
       }},
      {"a piece went above the one it overlaps",
       [this] { named("square").require<engine::SpriteRenderer>().order = 2; }},
      {"a piece hidden", [this] { named("circle").setActive(false); }},
      {"a label's text", [this] { named("label").require<engine::TextLabel>().text = "4"; }},
      {"a label turned", [this] { named("label").setRotation(30); }},
      {"a canvas text", [this] { named("score").require<engine::CanvasText>().text = "Gold 95"; }},
      {"the camera moved",
       [this] {
         cameraObject->setPosition({0.5f, 0.25f, 0});
       }},
      {"the frame resized", [this] { renderer.resize(400, 240); }},
  };
  draw();
  draw();
  EXPECT_FALSE(renderer.changed()) << "a frame like the last paints nothing";
  for (const Change& c : changes) {
    c.make();
    world.frame(0);
    draw();
    EXPECT_TRUE(renderer.changed()) << c.what;
    EXPECT_EQ(differences(), 0) << c.what;
    draw();
    EXPECT_FALSE(renderer.changed()) << c.what << ", drawn again";
  }
}

TEST_F(RetainedFrame, ASmallChangePaintsASmallRegion) {
  draw();
  named("score").require<engine::CanvasText>().text = "Gold 101";
  draw();
  EXPECT_GT(renderer.paintedShare(), 0);
  EXPECT_LT(renderer.paintedShare(), 0.1);
  EXPECT_EQ(differences(), 0);
}

TEST_F(RetainedFrame, APieceChangingEveryFramePaintsOverAKeptPictureOfWhatLiesUnder) {
  draw();
  int frame = 0;
  // Frames of a canvas text that changes every time, until its changed
  // region starts from the kept picture; each looks as drawn afresh.
  const auto untilPictureUsed = [&] {
    for (int i = 0; i < 8; ++i) {
      named("score").require<engine::CanvasText>().text = "Gold " + std::to_string(++frame);
      world.frame(0);
      draw();
      EXPECT_EQ(differences(), 0) << "frame " << frame;
      if (renderer.underlayGroups() > 0) return true;
    }
    return false;
  };
  EXPECT_TRUE(untilPictureUsed()) << "the still pieces under the text are painted once";
  named("square").setPosition({-1.5f, 1.2f, 0});  // a piece under the picture
  world.frame(0);
  draw();
  EXPECT_EQ(renderer.underlayGroups(), 0u) << "a piece under the picture changed";
  EXPECT_EQ(differences(), 0);
  EXPECT_TRUE(untilPictureUsed()) << "painted again once the changes keep to one place";
  renderer.resize(400, 240);
  draw();
  EXPECT_EQ(renderer.underlayGroups(), 0u) << "the frame resized";
  EXPECT_EQ(differences(), 0);
  EXPECT_TRUE(untilPictureUsed()) << "painted again at the new size";
}

TEST_F(RetainedFrame, WhatChangesUnderAnOpaquePieceIsNotPainted) {
  // Above the label, so neither is part of the scenery layer.
  engine::ObjectRef lid = sprite("square", kGreen, {2, 2, 0}, {4, 4});
  lid->require<engine::SpriteRenderer>().order = 5;
  engine::ObjectRef under = sprite("circle", kRed, {2, 2, 0}, {0.5f, 0.5f});
  under->require<engine::SpriteRenderer>().order = 4;
  world.frame(0);
  for (int i = 0; i < 4; ++i) draw();  // until the scenery layer holds still
  under->setPosition({2.4f, 2.3f, 0});
  draw();
  EXPECT_FALSE(renderer.changed()) << "moved within the opaque square above it";
  EXPECT_EQ(differences(), 0);
  under->setPosition({2, 0.1f, 0});
  draw();
  EXPECT_TRUE(renderer.changed()) << "it shows below the square's edge";
  EXPECT_EQ(differences(), 0);
  lid->require<engine::SpriteRenderer>().color = {0, 1, 0, 0.6f};
  under->setPosition({2, 2, 0});
  draw();
  EXPECT_TRUE(renderer.changed()) << "a translucent square hides nothing";
  EXPECT_EQ(differences(), 0);
}

}  // namespace
}  // namespace rendertest
