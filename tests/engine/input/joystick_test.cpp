/*
 * Drives an on-screen joystick with injected touches and checks the axes it feeds, what it draws
 * and which touches it keeps from the world. A touch that begins in its area sets the base, later
 * moves of that same finger set the knob, and the offset divided by the radius becomes the axis
 * values. Screen y points down, so a drag towards smaller y gives a positive vertical axis.
 */
#include <SDL_scancode.h>

#include "input_fixture.h"

namespace inputtest {
namespace {

using engine::Joystick;

class JoystickTest : public InputTest {
 protected:
  // The area is centred 80 pixels right of and 60 above the bottom left corner, at (80, 180), and
  // covers x 0..160 and y 120..240. With a radius of 40, each 10 pixels of drag are worth 0.25 on
  // an axis.
  JoystickTest() {
    // The lower-left quarter of the screen catches the thumb.
    area = element("Joystick", "bottomLeft", {80, 60}, {160, 120});
    stick = &area->add<Joystick>();
    stick->radius = 40;
  }

  void drag(Vec2 to) {
    input.injectTouchMove(to);
    frame();
  }

  Vec2 axes() const { return {input.axis("Horizontal"), input.axis("Vertical")}; }

  ObjectRef area;
  Joystick* stick = nullptr;
};

TEST_F(JoystickTest, DragSetsTheAxesWithinItsRadius) {
  EXPECT_FALSE(stick->visible());
  input.injectTouchBegin({60, 200});
  frame();
  EXPECT_TRUE(stick->held());
  EXPECT_TRUE(stick->visible());
  EXPECT_EQ(stick->basePosition(), (Vec2{60, 200})) << "the base lands under the thumb";
  EXPECT_EQ(axes(), (Vec2{0, 0}));
  EXPECT_FALSE(input.touchBegan()) << "the joystick's touch is not a world touch";
  EXPECT_FALSE(input.touchHeld());

  struct Step {
    Vec2 to;
    Vec2 expected;
  };
  // The base stays at (60, 200) throughout. A drag to x = 80 gives 20 / 40 = 0.5, one to x = 160
  // would give 2.5 and is held at 1, and one to y = 230 is 30 pixels down, so -0.75.
  for (Step s : {Step{{80, 200}, {0.5f, 0}}, Step{{160, 200}, {1, 0}}, Step{{60, 160}, {0, 1}},
                 Step{{60, 230}, {0, -0.75f}}, Step{{30, 200}, {-0.75f, 0}}}) {
    drag(s.to);
    EXPECT_NEAR(axes().x, s.expected.x, 1e-4) << s.to.x << "," << s.to.y;
    EXPECT_NEAR(axes().y, s.expected.y, 1e-4) << s.to.x << "," << s.to.y;
  }
  drag({160, 100});  // far up and right: the knob stops at the radius
  // The limit is on the length of the offset and not on each axis, so this diagonal has length 1
  // and not 1.41.
  EXPECT_NEAR(axes().length(), 1, 1e-4);
  EXPECT_NEAR(distance(stick->knobPosition(), stick->basePosition()), 40, 1e-3);
  EXPECT_FALSE(input.touchHeld());

  input.injectTouchEnd();
  frame();
  EXPECT_EQ(axes(), (Vec2{0, 0}));
  EXPECT_FALSE(stick->visible()) << "hidden when let go";
}

TEST_F(JoystickTest, IsDrawnWhereTheThumbLandsAndCanStayVisible) {
  input.injectTouchBegin({100, 180});
  frame();
  engine::Color lit = renderer.pixel(100, 180);
  EXPECT_GT(lit.r, 0.5f) << "the knob under the thumb";
  EXPECT_LT(renderer.pixel(5, 180).r, 0.2f) << "beyond the base";
  input.injectTouchEnd();
  frame();
  EXPECT_LT(renderer.pixel(100, 180).r, 0.2f);

  // With nobody touching it, the stick is now drawn around its resting place, at x = 80 - 20 = 60.
  stick->stayVisible = true;
  stick->restOffset = {-20, 0};  // idle 20 pixels left of the area's centre (80, 180)
  frame();
  EXPECT_TRUE(stick->visible());
  EXPECT_GT(renderer.pixel(60, 180).r, 0.5f);
}

TEST_F(JoystickTest, TouchesOutsideItsAreaAndSecondThumbsDoNotMoveIt) {
  input.injectTouchBegin({250, 200});
  frame();
  EXPECT_FALSE(stick->held());
  EXPECT_TRUE(input.touchBegan()) << "outside the area it is a world touch";
  input.injectTouchEnd();
  input.injectTouchBegin({60, 200}, 1);
  // The first finger owns the stick. The second one neither moves the base nor reaches the world,
  // and its later moves leave the axes at 0.
  input.injectTouchBegin({100, 200}, 2);
  frame();
  EXPECT_EQ(stick->basePosition(), (Vec2{60, 200}));
  EXPECT_FALSE(input.touchBegan()) << "the second thumb on the stick is swallowed";
  input.injectTouchMove({70, 200}, 2);
  frame();
  EXPECT_EQ(axes().x, 0);
  input.injectTouchMove({80, 200}, 1);
  frame();
  EXPECT_NEAR(axes().x, 0.5f, 1e-4);
}

// The finger is never lifted here. Hiding the area must end the hold by itself, or the axis would
// stay at 1 with no stick to be seen.
TEST_F(JoystickTest, HidingTheStickLetsGo) {
  input.injectTouchBegin({60, 200});
  input.injectTouchMove({100, 200});
  frame();
  EXPECT_NEAR(axes().x, 1, 1e-4);
  area->setActive(false);
  frame();
  EXPECT_EQ(axes().x, 0);
  EXPECT_FALSE(stick->held());
}

// Keys and stick are added first and clamped afterwards: 0.5 + 1 is cut to 1, while 0.5 - 1 gives
// -0.5.
TEST_F(JoystickTest, KeysAndStickAddUpAndClamp) {
  input.injectTouchBegin({60, 200});
  input.injectTouchMove({80, 200});
  input.injectKey(SDL_SCANCODE_D, true);
  frame();
  EXPECT_FLOAT_EQ(input.axis("Horizontal"), 1);
  input.injectKey(SDL_SCANCODE_D, false);
  input.injectKey(SDL_SCANCODE_LEFT, true);
  frame();
  EXPECT_NEAR(input.axis("Horizontal"), -0.5f, 1e-4);
}

}  // namespace
}  // namespace inputtest
