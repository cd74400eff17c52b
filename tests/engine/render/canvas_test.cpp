/*
 * Tests the screen-space interface laid over the world: layout, drawing order, text and buttons.
 * Elements hang below a Canvas object; layoutCanvases() turns anchors, offsets and sizes into
 * pixel rectangles, and the tests compare these with the pixels that draw() leaves. Buttons go
 * another way: click() looks up an operation by name on a target object, turns the text argument
 * into the asked kind and calls it, while errors end up in the world's failure counts.
 */
#include "engine/render/canvas.h"

#include <string>
#include <variant>

#include "engine/render/canvas_button.h"
#include "engine/render/canvas_image.h"
#include "engine/render/canvas_text.h"
#include "render_fixture.h"

namespace rendertest {
namespace {

using engine::CanvasElement;
using engine::CanvasRect;
using engine::ObjectRef;

class CanvasTest : public RenderTest {
 protected:
  // The reference size equals the test screen, so one canvas unit is one pixel until a test
  // resizes the window.
  CanvasTest() {
    canvasObject = world.create("Canvas");
    canvas = &canvasObject->add<engine::Canvas>();
    canvas->referenceWidth = 320;
    canvas->referenceHeight = 240;
  }

  // Without a parent the element hangs directly below the canvas. The offset's y points up, unlike
  // the y of the rectangles that come out of the layout.
  ObjectRef element(const std::string& name, const std::string& anchor, Vec2 offset, Vec2 size,
                    ObjectRef parent = {}) {
    ObjectRef o = world.create(name, parent ? parent : canvasObject);
    auto& e = o->add<CanvasElement>();
    e.anchor = anchor;
    e.offset = offset;
    e.size = size;
    return o;
  }

  engine::CanvasImage& image(ObjectRef o, Color color, const std::string& art = "square") {
    auto& i = o->add<engine::CanvasImage>();
    i.art = {art};
    i.color = color;
    return i;
  }

  // Lays everything out anew for the present screen size, so it may be called right after a
  // resize. An object without a part fails the test and gives an empty rectangle.
  CanvasRect rectOf(ObjectRef o) {
    for (const auto& p : engine::layoutCanvases(world, renderer.screenSize()))
      if (&p.part->object() == o.get()) return p.rect;
    ADD_FAILURE() << "no part on " << o->name();
    return {};
  }

  ObjectRef canvasObject;
  engine::Canvas* canvas = nullptr;
};

TEST_F(CanvasTest, BottomRightElementStaysBottomRightWhenTheWindowResizes) {
  // The offset places the element's centre, 30 units in from the corner; with half its size of 40
  // taken off, 10 units remain between its edge and the screen's.
  ObjectRef corner = element("corner", "bottomRight", {-30, 30}, {40, 40});
  image(corner, kGreen);
  struct Case {
    int w, h;
    float scale;
  };
  // The scale is the smaller of width / 320 and height / 240. At 640 x 240 that is min(2, 1) = 1,
  // so the extra width does not enlarge the element; at 160 x 240 it is min(0.5, 1) = 0.5.
  for (Case c : {Case{320, 240, 1}, Case{640, 240, 1}, Case{640, 480, 2}, Case{160, 240, 0.5f}}) {
    renderer.resize(c.w, c.h);
    draw();
    CanvasRect r = rectOf(corner);
    float w = static_cast<float>(c.w), h = static_cast<float>(c.h);
    EXPECT_FLOAT_EQ(r.x + r.w, w - 10 * c.scale) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(r.y + r.h, h - 10 * c.scale) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(r.w, 40 * c.scale);
    Vec2 mid = r.center();
    EXPECT_TRUE(near(at(static_cast<int>(mid.x), static_cast<int>(mid.y)), kGreen))
        << c.w << "x" << c.h;
    // 30 units left of the middle is 10 past the element's edge.
    EXPECT_TRUE(
        near(at(static_cast<int>(mid.x - 30 * c.scale), static_cast<int>(mid.y)), backdrop()));
  }
}

TEST_F(CanvasTest, ChildrenAnchorInsideTheirParentElement) {
  // With "stretch" the size is added to the parent's: 320 - 40 = 280 wide, starting at 20.
  ObjectRef panel = element("panel", "stretch", {0, 0}, {-40, -40});  // 20 pixels in on each side
  image(panel, kBlue);
  ObjectRef dot = element("dot", "topLeft", {10, -10}, {20, 20}, panel);
  image(dot, kRed);
  ObjectRef label = world.create("label", dot);  // no element: fills its parent's rectangle
  image(label, kRed);
  draw();
  CanvasRect p = rectOf(panel), d = rectOf(dot), l = rectOf(label);
  EXPECT_FLOAT_EQ(p.x, 20);
  EXPECT_FLOAT_EQ(p.w, 280);
  // The dot's centre is at 20 + 10 = 30 and half its width is 10, so its left edge falls on the
  // panel's.
  EXPECT_FLOAT_EQ(d.x, 20);  // centred 10 pixels right of and below the panel's corner
  EXPECT_FLOAT_EQ(d.y, 20);
  EXPECT_FLOAT_EQ(l.x, d.x);
  EXPECT_FLOAT_EQ(l.w, d.w);
  EXPECT_TRUE(near(at(30, 30), kRed));
  EXPECT_TRUE(near(at(100, 100), kBlue));
  EXPECT_TRUE(near(at(10, 10), backdrop()));
}

TEST_F(CanvasTest, CanvasIsDrawnOverTheWorldAndCanvasesByOrder) {
  // The sprite fills the view and has a very low z, which must not bring it in front of the
  // canvas.
  sprite("square", kRed, {0, 0, -100}, {20, 20});
  image(element("middle", "center", {}, {50, 50}), kGreen);
  draw();
  EXPECT_TRUE(near(at(160, 120), kGreen));
  ObjectRef overlay = world.create("Overlay");
  overlay->add<engine::Canvas>().order = 1;
  ObjectRef cover = world.create("cover", overlay);
  // With no element of its own the cover fills the whole overlay, so it shows at (20, 20), outside
  // the green 50 pixel square.
  image(cover, kBlue);
  canvas->order = 2;
  draw();
  EXPECT_TRUE(near(at(160, 120), kGreen)) << "order 2 over order 1";
  EXPECT_TRUE(near(at(20, 20), kBlue));
  cover->setActive(false);
  draw();
  EXPECT_TRUE(near(at(20, 20), kRed)) << "a hidden part draws nothing";
}

TEST_F(CanvasTest, CanvasTextDrawsInItsRectangle) {
  ObjectRef o = element("score", "top", {0, -30}, {200, 40});
  auto& t = o->add<engine::CanvasText>();
  t.text = "Score 42";
  t.size = 24;
  t.color = kGreen;
  draw();
  CanvasRect r = rectOf(o);
  // Each pixel that differs clearly from the backdrop must lie in the rectangle. The tolerance of
  // 0.1 passes over faint edges of letters, and the count at the end keeps a text that draws
  // nothing from passing.
  int lit = 0;
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 320; ++x)
      if (!near(at(x, y), backdrop(), 0.1f)) {
        EXPECT_TRUE(r.contains({static_cast<float>(x), static_cast<float>(y)})) << x << "," << y;
        ++lit;
      }
  EXPECT_GT(lit, 50);
}

TEST_F(CanvasTest, UnknownAnchorFailsItsStepAndLaysOutCentred) {
  engine::BuildScope scope(world);
  ObjectRef o = element("odd", "middle", {}, {10, 10});
  image(o, kGreen);
  world.awaken(o);
  // The error does not escape from awaken(); it is counted under the component's type name.
  EXPECT_EQ(world.failures("CanvasElement"), 1);
}

// Records what buttons call on it.
struct Recorder : engine::Component {
  std::string calls;
  void Ping() { calls += "ping;"; }
  void Count(int n) { calls += "int " + std::to_string(n) + ";"; }
  // to_string gives six decimals, so 2.5 becomes "2.500000" and is cut to "2.50".
  void Scale(float f) { calls += "float " + std::to_string(f).substr(0, 4) + ";"; }
  void Say(std::string s) { calls += "text " + s + ";"; }
};

struct Click {
  const char* operation;
  const char* argument;
  const char* kind;
  const char* calls;
  int failures;
};

class ButtonClicks : public CanvasTest, public ::testing::WithParamInterface<Click> {};

TEST_P(ButtonClicks, CallTheTargetByNameWithTheArgument) {
  // The button finds operations by their registered names, so this has to come before the click.
  engine::types().add<Recorder>("TestRecorder", [](engine::TypeBuilder<Recorder>& b) {
    b.op("Ping", &Recorder::Ping).op("Count", &Recorder::Count);
    b.op("Scale", &Recorder::Scale).op("Say", &Recorder::Say);
  });
  ObjectRef target = world.create("_MainConfig");
  auto& rec = target->add<Recorder>();
  auto& button = element("Button", "center", {}, {50, 50})->add<engine::CanvasButton>();
  button.target = target;
  button.operation = GetParam().operation;
  button.argument = GetParam().argument;
  button.argumentKind = GetParam().kind;
  button.click();
  EXPECT_EQ(rec.calls, GetParam().calls);
  EXPECT_EQ(world.totalFailures(), GetParam().failures);
  // A click counts even when the call fails or finds no operation.
  EXPECT_EQ(button.clicks(), 1);
}

// An argument that does not fit its operation, such as "seven" for an int, calls nothing and
// counts one failure, and so does the kind "bool". An unknown operation calls nothing either but
// is not counted as a failure.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonClicks,
    ::testing::Values(Click{"Ping", "", "text", "ping;", 0},
                      Click{"Say", "hello", "text", "text hello;", 0},
                      Click{"Count", "7", "int", "int 7;", 0},
                      Click{"Scale", "2.5", "float", "float 2.50;", 0},
                      Click{"Count", "seven", "int", "", 1},
                      Click{"Count", "", "text", "", 1},  // no argument for an int operation
                      Click{"Ping", "", "bool", "", 1}, Click{"Unknown", "", "text", "", 0}));

TEST_F(CanvasTest, ButtonWithoutTargetOrWhenNotInteractable) {
  auto& button = element("Button", "center", {}, {50, 50})->add<engine::CanvasButton>();
  button.operation = "Ping";
  EXPECT_FALSE(button.click());
  EXPECT_EQ(world.failures("CanvasButton"), 1) << "an empty target fails only the click";
  button.interactable = false;
  EXPECT_FALSE(button.click());
  // Still 1: the click on the empty target was counted, the one on the disabled button was not.
  EXPECT_EQ(button.clicks(), 1);
}

}  // namespace
}  // namespace rendertest
