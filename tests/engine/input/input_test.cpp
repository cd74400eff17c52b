/*
 * Feeds touches, keys, mouse and controller events into the input module and checks what the game
 * then reads from it. The tests follow one pattern: inject an event, or translate an SDL event and
 * hand it over, run a frame, then query. Canvas elements get a touch first, and what they do not
 * take becomes a world touch. Positions are in pixels of a 320 × 240 screen with y pointing down,
 * while canvas offsets and world coordinates have y pointing up.
 */
#include <set>

#include "engine/platform/sdl_events.h"
#include "engine/render/canvas_button.h"
#include "engine/render/canvas_image.h"
#include "input_fixture.h"

namespace inputtest {
namespace {

// Counts its calls, so a test can tell one click from two or from none.
struct Pauser : engine::Component {
  int pauses = 0;
  void PauseStart() { ++pauses; }
};

class CanvasTaps : public InputTest {
 protected:
  // The button finds its operation by name on the target object, so the string registered here and
  // the one set on the button must match. The button's centre lies 30 pixels in from the top right
  // corner, at (320 - 30, 30) = (290, 30), and half its size of 40 reaches 20 pixels to each side.
  CanvasTaps() {
    engine::types().add<Pauser>("TestPauser", [](engine::TypeBuilder<Pauser>& b) {
      b.op("PauseStart", &Pauser::PauseStart);
    });
    config = world.create("_MainConfig");
    pauser = &config->add<Pauser>();
    buttonObject =
        element("ButtonPause", "topRight", {-30, -30}, {40, 40});  // x 270..310, y 10..50
    auto& button = buttonObject->add<engine::CanvasButton>();
    button.target = config;
    button.operation = "PauseStart";
  }

  // Leaves the finger down after the frame, so each tap needs a release() before the next one
  // starts.
  void tap(Vec2 at) {
    input.injectTouchBegin(at);
    frame();
  }
  void release() {
    input.injectTouchEnd();
    frame();
  }

  ObjectRef config;
  Pauser* pauser = nullptr;
  ObjectRef buttonObject;
};

TEST_F(CanvasTaps, ButtonTapRunsItsClickAndDoesNotReachTheWorld) {
  tap({290, 30});
  EXPECT_EQ(pauser->pauses, 1);
  EXPECT_FALSE(input.touchBegan());
  EXPECT_FALSE(input.touchHeld());
  release();
  EXPECT_EQ(pauser->pauses, 1) << "clicks on the touch that begins, once";

  // This point is outside the button, so the same kind of touch now passes through to the world.
  tap({100, 100});
  EXPECT_EQ(pauser->pauses, 1);
  EXPECT_TRUE(input.touchBegan());
  EXPECT_EQ(input.touchBeganPosition(), (Vec2{100, 100}));
  release();

  // Repeats the tap that clicked at the start of the test. With the button hidden, nothing on the
  // canvas takes it, so the world sees it.
  buttonObject->setActive(false);
  tap({290, 30});
  EXPECT_EQ(pauser->pauses, 1) << "a hidden button takes no taps";
  EXPECT_TRUE(input.touchBegan());
}

TEST_F(CanvasTaps, BlockingImagesSwallowTapsAndButtonsOnTopWin) {
  // Stretched with no offset and no margin, the panel covers the whole screen, the button
  // included.
  ObjectRef panel = element("Panel", "stretch", {}, {});
  panel->add<engine::CanvasImage>().blocksTouches = true;
  tap({100, 100});
  EXPECT_FALSE(input.touchBegan()) << "the panel lies over the world";
  release();
  tap({290, 30});
  EXPECT_EQ(pauser->pauses, 0) << "the panel was laid out after the button: it is on top";
  release();
  // As a child of the panel the button now lies over it, so the tap reaches the button before the
  // panel can swallow it.
  buttonObject->setParent(panel);
  tap({290, 30});
  EXPECT_EQ(pauser->pauses, 1);
}

// Two fingers land on the button before a single frame is run. The first click hides the button,
// so the hit check for the second touch has to look at the button's present state; a list of hits
// gathered before the clicks would run the operation twice.
TEST_F(CanvasTaps, AButtonThatHidesItselfIsNotTappedTwiceInAFrame) {
  struct Hider : engine::Component {
    void Hide() { object().setActive(false); }
  };
  engine::types().add<Hider>("TestHider",
                             [](engine::TypeBuilder<Hider>& b) { b.op("Hide", &Hider::Hide); });
  buttonObject->add<Hider>();
  auto& button = buttonObject->require<engine::CanvasButton>();
  button.target = buttonObject;
  button.operation = "Hide";
  // The ids differ, which makes these two fingers and not one finger that begins twice.
  input.injectTouchBegin({290, 30}, 1);
  input.injectTouchBegin({291, 31}, 2);
  frame();
  EXPECT_EQ(button.clicks(), 1);
  EXPECT_TRUE(input.touchBegan()) << "the second touch found no button any more";
}

// A beginning is an event of one frame, while holding is a state that lasts as long as a finger is
// down. With two fingers down, the position reported is that of the one that came first.
TEST_F(InputTest, WorldTouchesBeginForOneFrameAndAreHeldUntilTheyEnd) {
  input.injectTouchBegin({10, 20}, 7);
  input.injectTouchBegin({30, 40}, 8);
  frame();
  EXPECT_TRUE(input.touchBegan());
  EXPECT_EQ(input.touchBeganPosition(), (Vec2{10, 20})) << "the first of the frame";
  EXPECT_TRUE(input.touchHeld());
  frame();
  EXPECT_FALSE(input.touchBegan());
  EXPECT_TRUE(input.touchHeld());
  input.injectTouchMove({15, 25}, 7);
  frame();
  EXPECT_EQ(input.touchPosition(), (Vec2{15, 25}));
  // Finger 7 led so far. When it ends, the reported position passes to finger 8, which has not
  // moved since it landed at (30, 40).
  input.injectTouchEnd(7);
  frame();
  EXPECT_TRUE(input.touchHeld()) << "the other finger is still down";
  EXPECT_EQ(input.touchPosition(), (Vec2{30, 40}));
  input.injectTouchEnd(8);
  frame();
  EXPECT_FALSE(input.touchHeld());
}

// One case: the keys held together and the value each axis must then have.
struct Keys {
  std::set<SDL_Scancode> down;
  float horizontal, vertical;
};

class KeyAxes : public InputTest, public ::testing::WithParamInterface<Keys> {};

// After the check the same keys are released, and both axes must return to 0, so that no press
// stays behind in the sums.
TEST_P(KeyAxes, ArrowsAndWasdFeedTheAxes) {
  for (SDL_Scancode k : GetParam().down) input.injectKey(k, true);
  frame();
  EXPECT_FLOAT_EQ(input.axis("Horizontal"), GetParam().horizontal);
  EXPECT_FLOAT_EQ(input.axis("Vertical"), GetParam().vertical);
  for (SDL_Scancode k : GetParam().down) input.injectKey(k, false);
  frame();
  EXPECT_FLOAT_EQ(input.axis("Horizontal"), 0);
  EXPECT_FLOAT_EQ(input.axis("Vertical"), 0);
}

// Opposite keys cancel, as in A and D: -1 + 1 = 0. Two keys for the same direction count once, so
// left arrow and A give -1 and not -2.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyAxes,
    ::testing::Values(Keys{{SDL_SCANCODE_LEFT}, -1, 0}, Keys{{SDL_SCANCODE_A}, -1, 0},
                      Keys{{SDL_SCANCODE_RIGHT}, 1, 0}, Keys{{SDL_SCANCODE_D}, 1, 0},
                      Keys{{SDL_SCANCODE_UP}, 0, 1}, Keys{{SDL_SCANCODE_W}, 0, 1},
                      Keys{{SDL_SCANCODE_DOWN}, 0, -1}, Keys{{SDL_SCANCODE_S}, 0, -1},
                      Keys{{SDL_SCANCODE_A, SDL_SCANCODE_D}, 0, 0},
                      Keys{{SDL_SCANCODE_LEFT, SDL_SCANCODE_A}, -1, 0},
                      Keys{{SDL_SCANCODE_W, SDL_SCANCODE_RIGHT}, 1, 1}));

// SDL marks the repeats of a held key with a nonzero repeat field, and the tests use that to tell
// a repeat from a new press.
SDL_Event keyEvent(Uint32 type, SDL_Scancode key, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = key;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

SDL_Event mouseEvent(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// Runs real SDL events through the translation. The left mouse button acts as a touch and the
// right one as the secondary action, and both can be down together.
TEST_F(InputTest, SdlKeyMouseAndFingerEvents) {
  input.handleEvent(engine::translateSdlEvent(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE)));
  frame();
  EXPECT_TRUE(input.keyPressed(SDL_SCANCODE_ESCAPE));
  EXPECT_TRUE(input.keyHeld(SDL_SCANCODE_ESCAPE));
  input.handleEvent(engine::translateSdlEvent(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, true)));
  frame();
  EXPECT_FALSE(input.keyPressed(SDL_SCANCODE_ESCAPE)) << "a repeat is no new press";
  EXPECT_TRUE(input.keyHeld(SDL_SCANCODE_ESCAPE));

  input.handleEvent(
      engine::translateSdlEvent(mouseEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 40, 50)));
  input.handleEvent(
      engine::translateSdlEvent(mouseEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 40, 50)));
  frame();
  EXPECT_TRUE(input.touchBegan());
  EXPECT_EQ(input.touchBeganPosition(), (Vec2{40, 50}));
  EXPECT_TRUE(input.secondaryHeld());
  // Motion carries no button. It moves the touch that the left button began, while releasing the
  // right button in the same frame leaves that touch down.
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 60;
  motion.motion.y = 70;
  input.handleEvent(engine::translateSdlEvent(motion));
  input.handleEvent(
      engine::translateSdlEvent(mouseEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 60, 70)));
  frame();
  EXPECT_EQ(input.touchPosition(), (Vec2{60, 70}));
  EXPECT_FALSE(input.secondaryHeld());
  input.handleEvent(
      engine::translateSdlEvent(mouseEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 60, 70)));
  frame();
  EXPECT_FALSE(input.touchHeld());

  // SDL can send a mouse event made up from a finger, marked with this special mouse id. If it
  // were not dropped, it would be the first touch of the frame and the position would be (1, 1).
  SDL_Event synthetic = mouseEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1);
  synthetic.button.which = SDL_TOUCH_MOUSEID;
  input.handleEvent(engine::translateSdlEvent(synthetic));
  // SDL gives finger positions as fractions of the window, so (0.5, 0.25) becomes (0.5 × 320, 0.25
  // × 240) = (160, 60).
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 0;
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  input.handleEvent(engine::translateSdlEvent(finger));
  frame();
  EXPECT_TRUE(input.touchBegan());
  EXPECT_EQ(input.touchBeganPosition(), (Vec2{160, 60})) << "the finger, not its mouse echo";
}

// Small deflections read as 0, and the rest is stretched so that the axis starts from 0 at the
// edge of the dead zone. The numbers fit a zone of 0.2: (0.6 - 0.2) / (1 - 0.2) = 0.5, while 3000
// / 32767 is about 0.09 and falls inside.
TEST_F(InputTest, ControllerLeftStickWithADeadZone) {
  auto stick = [&](Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    input.handleEvent(engine::translateSdlEvent(e));
    frame();
  };
  stick(SDL_CONTROLLER_AXIS_LEFTX, 3000);
  EXPECT_FLOAT_EQ(input.axis("Horizontal"), 0) << "inside the dead zone";
  stick(SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(0.6f * 32767));
  EXPECT_NEAR(input.axis("Horizontal"), 0.5f, 1e-3) << "rescaled past the dead zone";
  stick(SDL_CONTROLLER_AXIS_LEFTX, 32767);
  EXPECT_NEAR(input.axis("Horizontal"), 1, 1e-4);
  stick(SDL_CONTROLLER_AXIS_LEFTX, 0);
  // SDL's stick y grows downwards, so the lowest raw value means fully up and the sign is turned
  // round for the axis.
  stick(SDL_CONTROLLER_AXIS_LEFTY, -32768);
  EXPECT_NEAR(input.axis("Vertical"), 1, 1e-4) << "pushed up";
}

TEST_F(InputTest, OverridesReplaceAnAxisAndUnknownAxesFailTheStep) {
  input.injectKey(SDL_SCANCODE_D, true);
  input.setAxisOverride("Horizontal", -0.25f);
  frame();
  EXPECT_FLOAT_EQ(input.axis("Horizontal"), -0.25f);
  // Clearing the override takes effect without another frame: the D key is still held, so its 1
  // shows through at once.
  input.clearAxisOverride("Horizontal");
  EXPECT_FLOAT_EQ(input.axis("Horizontal"), 1);
  EXPECT_THROW(input.axis("Jump"), engine::MissingReference);
}

TEST_F(InputTest, ScreenPointsMapThroughTheMainCameraToTheHitTest) {
  frame();
  EXPECT_EQ(input.screenSize(), (Vec2{320, 240})) << "from the renderer";
  // The screen's centre (160, 120) shows world (0, 0) at 24 pixels a unit. So 48 pixels right is x
  // = 2, and 24 pixels down is y = -1, because world y points up.
  Vec2 w = input.screenToWorld({160 + 48, 120 + 24});
  EXPECT_NEAR(w.x, 2, 1e-4);
  EXPECT_NEAR(w.y, -1, 1e-4);
  EXPECT_TRUE(input.hitTest({0, 0}).empty()) << "no hit test given";
  ObjectRef box = world.create("box");
  Vec2 asked;
  // The function given here receives world coordinates, not pixels. It records the point it was
  // asked about, so the conversion can be checked as well as the answer.
  input.setHitTest([&](Vec2 p) {
    asked = p;
    return p.x > 0 ? box : ObjectRef{};
  });
  EXPECT_EQ(input.hitTest({160 + 48, 120}), box);
  EXPECT_NEAR(asked.x, 2, 1e-4);
  // This point is at world x = (100 - 160) / 24 = -2.5, on the side where the function finds
  // nothing.
  EXPECT_TRUE(input.hitTest({100, 120}).empty());
  // Without a main camera nothing can be converted. A hit test then answers with an empty
  // reference, but a direct conversion throws, so callers of the latter need a camera.
  world.destroy(world.find("Main Camera"));
  frame();
  EXPECT_TRUE(input.hitTest({160 + 48, 120}).empty());
  EXPECT_THROW(input.screenToWorld({0, 0}), engine::MissingReference);
}

}  // namespace
}  // namespace inputtest
