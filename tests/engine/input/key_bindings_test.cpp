// The keys of the actions: steering, dropping the weapon beside the right
// mouse button, pausing; the controller's drop and pause buttons; and the
// window's focus leaving.
#include "engine/input/key_bindings.h"

#include "engine/platform/sdl_events.h"
#include "input_fixture.h"

namespace inputtest {
namespace {

// Builds a controller button event; press and release differ in the event type.
SDL_Event padButton(Uint8 button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.button = button;
  return e;
}

// The space key, the pad's A button and the right mouse button share one held state, read through
// secondaryHeld().
TEST_F(InputTest, TheDropKeyAndThePadsAButtonDropLikeTheRightMouseButton) {
  input.injectKey(SDL_SCANCODE_SPACE, true);
  frame();
  EXPECT_TRUE(input.secondaryHeld());
  input.injectKey(SDL_SCANCODE_SPACE, false);
  frame();
  EXPECT_FALSE(input.secondaryHeld());

  input.handleEvent(engine::translateSdlEvent(padButton(SDL_CONTROLLER_BUTTON_A, true)));
  frame();
  EXPECT_TRUE(input.secondaryHeld());
  input.handleEvent(engine::translateSdlEvent(padButton(SDL_CONTROLLER_BUTTON_A, false)));
  // Start goes down in the frame that sees A released, and it is never released. The pause must
  // still be seen once only, because it is tied to the press and not to the holding.
  input.handleEvent(engine::translateSdlEvent(padButton(SDL_CONTROLLER_BUTTON_START, true)));
  frame();
  EXPECT_FALSE(input.secondaryHeld());
  EXPECT_TRUE(input.actionPressed(engine::Action::Pause)) << "Start pauses";
  frame();
  EXPECT_FALSE(input.actionPressed(engine::Action::Pause)) << "for one frame";
}

// Binding replaces the whole key list of an action. A name that is not known is refused with a
// message, and the action then keeps the keys it had, here Escape for the pause.
TEST_F(InputTest, ReboundKeysReplaceTheDefaults) {
  engine::KeyBindings keys;
  std::string error;
  ASSERT_TRUE(keys.bind(engine::Action::Left, {"J"}, error));
  ASSERT_TRUE(keys.bind(engine::Action::Drop, {"Q", "Left Shift"}, error));
  EXPECT_FALSE(keys.bind(engine::Action::Pause, {"NoSuchKey"}, error));
  EXPECT_EQ(error, "no key is called \"NoSuchKey\"");
  EXPECT_EQ(keys.keyNames(engine::Action::Pause), std::vector<std::string>{"Escape"})
      << "a refused binding changes nothing";
  // The bindings are filled in on their own and take effect for the input when they are handed
  // over here.
  input.setBindings(keys);

  input.injectKey(SDL_SCANCODE_A, true);
  input.injectKey(SDL_SCANCODE_SPACE, true);
  frame();
  EXPECT_FLOAT_EQ(input.axis("Horizontal"), 0) << "A no longer steers";
  EXPECT_FALSE(input.secondaryHeld());
  // A and Space are still held from before, so the values below come from J and Left Shift alone.
  input.injectKey(SDL_SCANCODE_J, true);
  input.injectKey(SDL_SCANCODE_LSHIFT, true);
  frame();
  EXPECT_FLOAT_EQ(input.axis("Horizontal"), -1);
  EXPECT_TRUE(input.secondaryHeld());
}

// No key or button is released in this test. The loss of focus has to clear what is held, because
// a window without the focus may never be told of the releases, and the player would go on
// steering.
TEST_F(InputTest, LosingTheFocusLetsGoOfEverythingAndIsSeenForOneFrame) {
  input.injectKey(SDL_SCANCODE_RIGHT, true);
  input.injectKey(SDL_SCANCODE_SPACE, true);
  input.handleEvent(engine::translateSdlEvent(padButton(SDL_CONTROLLER_BUTTON_A, true)));
  frame();
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  input.handleEvent(engine::translateSdlEvent(lost));
  frame();
  EXPECT_TRUE(input.focusLost());
  EXPECT_FLOAT_EQ(input.axis("Horizontal"), 0);
  EXPECT_FALSE(input.secondaryHeld());
  frame();
  EXPECT_FALSE(input.focusLost());
}

}  // namespace
}  // namespace inputtest
