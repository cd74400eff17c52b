// The text entry: focus by a touch on its collider, typing, Backspace, and
// the commit by Enter or by a touch anywhere else.
#include "engine/input/text_field.h"

#include <string>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/sdl_events.h"
#include "engine/render/canvas_button.h"
#include "input_fixture.h"

namespace inputtest {
namespace {

// Keeps each committed text in order, so the tests see how often a field committed as well as
// what.
struct NameSink : engine::Component {
  std::vector<std::string> names;
  void SetName(std::string name) { names.push_back(std::move(name)); }
};

// The camera shows world (0, 0) at the screen's centre, 24 pixels a unit.
class TextFields : public InputTest {
 protected:
  // A touch reaches a field through the hit test, which asks the physics world for a collider at
  // the touched point. Without this connection or without a collider no field would get the focus.
  // The first field sits at world (0, 0), which is pixel (160, 120).
  TextFields() {
    engine::registerPhysicsTypes();
    engine::types().add<NameSink>("TestNameSink", [](engine::TypeBuilder<NameSink>& b) {
      b.op("SetName", &NameSink::SetName);
    });
    world.addModule(physics);
    input.setHitTest([this](Vec2 p) { return physics.overlapPoint(p).object; });
    sinkObject = world.create("Menu");
    sink = &sinkObject->add<NameSink>();
    name = &field("InputField", {0, 0});
  }

  // The collider of 4 × 1 units covers 96 × 24 pixels on the screen. All fields commit to the same
  // sink, so its list shows the order of commits across fields.
  engine::TextField& field(const std::string& objectName, Vec2 at) {
    ObjectRef o = world.create(objectName);
    o->setPosition({at.x, at.y, 0});
    o->add<engine::Collider2D>().size = {4, 1};
    auto& f = o->add<engine::TextField>();
    f.target = sinkObject;
    f.operation = "SetName";
    return f;
  }

  // The touch begins and ends before the same frame, so focus has to follow from the beginning
  // alone.
  void tap(Vec2 screen) {
    input.injectTouchBegin(screen);
    input.injectTouchEnd();
    frame();
  }
  void tapField() { tap({160, 120}); }
  void type(const std::string& text) {
    input.injectText(text);
    frame();
  }
  // Press and release arrive before one frame, and the press must still count although the key is
  // up by the time the frame runs.
  void key(SDL_Scancode k) {
    input.injectKey(k, true);
    input.injectKey(k, false);
    frame();
  }

  // As a member of this class, the physics module is destroyed before the members of the base
  // fixture.
  engine::PhysicsWorld physics;
  ObjectRef sinkObject;
  NameSink* sink = nullptr;
  engine::TextField* name = nullptr;
};

TEST_F(TextFields, ATouchFocusesTypingEditsAndEnterCommitsTheText) {
  name->setText("Player 1234");
  type("x");
  EXPECT_EQ(name->text(), "Player 1234") << "no focus, no typing";

  tapField();
  EXPECT_TRUE(name->focused());
  EXPECT_TRUE(name->selected()) << "the old name is selected whole";
  EXPECT_EQ(input.textFocus(), name->object().ref());
  EXPECT_TRUE(input.textInputStarted());
  // Focusing selected "Player 1234" as a whole, so this text replaces it. That ends the selection,
  // and the letters typed next are appended.
  type("Player Zo");  // replaces it, then goes on after it
  type("\xC3\xAB");   // "ë"
  // The letter before the cursor is two bytes long. Taking one byte would leave a broken character
  // behind, and the text typed next would not give the expected name.
  key(SDL_SCANCODE_BACKSPACE);
  type("\xC3\xAB");
  EXPECT_EQ(name->text(), "Player Zo\xC3\xAB");
  EXPECT_TRUE(sink->names.empty()) << "nothing is committed while typing";

  key(SDL_SCANCODE_RETURN);
  EXPECT_EQ(sink->names, (std::vector<std::string>{"Player Zo\xC3\xAB"}));
  EXPECT_FALSE(name->focused());
  EXPECT_FALSE(input.textFocus());
  EXPECT_FALSE(input.textInputStarted());
  // Enter took the focus away, so neither this letter nor a second Enter changes the text or
  // commits it again.
  type("y");
  key(SDL_SCANCODE_RETURN);
  EXPECT_EQ(name->text(), "Player Zo\xC3\xAB");
  EXPECT_EQ(sink->names.size(), 1u);
}

// Backspace on the selected text clears it all; after that it takes one
// character at a time.
TEST_F(TextFields, BackspaceOnTheSelectedNameClearsIt) {
  name->setText("Player 1234");
  tapField();
  key(SDL_SCANCODE_BACKSPACE);
  EXPECT_EQ(name->text(), "");
  type("Ann");
  key(SDL_SCANCODE_BACKSPACE);
  EXPECT_EQ(name->text(), "An");
}

// Length is counted in characters and not in bytes, and a limit of 0 means no limit. Backspace on
// an empty text does nothing, so four of them after "ab" are harmless.
TEST_F(TextFields, TypingStopsAtMaxLengthCharactersAndBackspaceTakesWholeCharacters) {
  struct Case {
    int maxLength;
    std::string start, typed;
    int backspaces;
    std::string expected;
  };
  const std::string long25(25, 'a');
  const Case cases[] = {
      {20, "", long25, 0, std::string(20, 'a')},
      {5, "abc", "d\xC3\xA9\xE2\x82\xAC", 0, "abcd\xC3\xA9"},  // "dé€": the euro sign is 6th
      {0, "", long25, 0, long25},
      {20, "n\xC3\xA9", "", 1, "n"},
      {20, "ab", "", 4, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start + "+" + c.typed);
    name->maxLength = c.maxLength;
    name->setText("");
    tapField();
    // The start text is typed and not set, because focusing selects what is already there and the
    // next typed text would then replace it.
    type(c.start);
    type(c.typed);
    for (int i = 0; i < c.backspaces; ++i) key(SDL_SCANCODE_BACKSPACE);
    EXPECT_EQ(name->text(), c.expected);
    // Enter gives up the focus, so the next case starts with a fresh one.
    key(SDL_SCANCODE_KP_ENTER);
  }
}

// Only well-formed UTF-8 is typed, control characters are left out, and the
// limit counts characters: a name is never more than 4 bytes a character.
TEST_F(TextFields, OnlyWellFormedPrintableCharactersAreTypedAndCounted) {
  struct Case {
    const char* title;
    std::string typed, expected;
  };
  // Each of these characters takes 4 bytes, so the 25 make 100 bytes. The limit of 20 characters
  // keeps 20 × 4 = 80 of them.
  std::string emoji25;
  for (int i = 0; i < 25; ++i) emoji25 += "\xF0\x9F\x98\x80";
  // A bad sequence is left out and reading goes on at the next byte that can begin a character. So
  // in E2 C3 A9 the lead byte E2 is dropped, since C3 cannot continue it, and C3 A9 is still read
  // as a whole character.
  const Case cases[] = {
      {"lone continuation bytes", std::string(5000, '\x80') + "ok", "ok"},
      {"C0 controls and DEL", "a\x01\tb\x7F\nc\x1B", "abc"},
      {"a C1 control", "a\xC2\x85z", "az"},
      {"bytes no character begins with", "\xFF\xFE\xF8x", "x"},
      {"an overlong slash", "\xC0\xAFx", "x"},
      {"a surrogate", "\xED\xA0\x80x", "x"},
      {"past U+10FFFF", "\xF4\x90\x80\x80x", "x"},
      {"a character cut short", "x\xE2\x82", "x"},
      {"a lead byte before a whole character", "\xE2\xC3\xA9", "\xC3\xA9"},
      {"four-byte characters count one each", emoji25, emoji25.substr(0, 80)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    name->maxLength = 20;
    name->setText("");
    tapField();
    type(c.typed);
    EXPECT_EQ(name->text(), c.expected);
    key(SDL_SCANCODE_KP_ENTER);
  }
}

// A touch outside the focused field commits its text, whether it lands on empty world, on the
// canvas or on another field.
TEST_F(TextFields, ATouchAnywhereElseCommitsAndAnotherFieldTakesTheFocus) {
  ObjectRef buttonObject = element("b_canvas", "topLeft", {20, -20}, {20, 20});
  buttonObject->add<engine::CanvasButton>();
  engine::TextField& other = field("OtherField", {0, -3});  // screen y 180..204

  tapField();
  type("A");
  tap({20, 200});  // empty world
  tapField();
  type("B");
  tap({30, 30});  // the canvas button
  tapField();
  type("C");
  // The second field is centred 3 × 24 = 72 pixels below the first, at y = 192. This touch does
  // two things: it commits "C" from the first field and focuses the second, and the text input
  // must not be left off in between.
  tap({160, 192});
  // Each focus selects the whole text: the next letter replaces it.
  EXPECT_EQ(sink->names, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_TRUE(other.focused());
  EXPECT_FALSE(name->focused());
  EXPECT_TRUE(input.textInputStarted()) << "the new field's text input stays on";
  tap({160, 192});
  EXPECT_EQ(sink->names.size(), 3u) << "a touch on the focused field keeps it";
}

// A hidden field still exists and can deliver its text, so it commits. A destroyed one only gives
// up the focus, and its text is lost.
TEST_F(TextFields, AFieldHiddenWhileFocusedCommitsAndOneDestroyedJustLetsGo) {
  tapField();
  type("Kim");
  name->object().setActive(false);
  frame();
  EXPECT_EQ(sink->names, (std::vector<std::string>{"Kim"}));
  EXPECT_FALSE(input.textInputStarted());

  name->object().setActive(true);
  // Focusing selects "Kim" again, so the field holds just "!" when it is destroyed. The sink's
  // count of 1 shows that this text never arrived.
  tapField();
  type("!");
  world.destroy(name->object().ref());
  frame();
  frame();
  EXPECT_EQ(sink->names.size(), 1u);
  EXPECT_FALSE(input.textFocus());
  EXPECT_FALSE(input.textInputStarted());
}

// Repeats are ignored for ordinary keys but must count for Backspace, so that holding it keeps
// deleting. Here the press and one repeat turn "abc" into "ab" and then "a".
TEST_F(TextFields, TheWindowsTextEventsAndBackspaceRepeatsReachTheField) {
  tapField();
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // The event holds its text in an array of fixed size; the bound keeps the copy inside it and
  // ends it with a zero.
  std::snprintf(text.text.text, sizeof(text.text.text), "%s", "abc");
  input.handleEvent(engine::translateSdlEvent(text));
  SDL_Event back{};
  back.type = SDL_KEYDOWN;
  back.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
  input.handleEvent(engine::translateSdlEvent(back));
  back.key.repeat = 1;
  input.handleEvent(engine::translateSdlEvent(back));
  SDL_Event other = back;
  other.key.keysym.scancode = SDL_SCANCODE_A;
  input.handleEvent(engine::translateSdlEvent(other));
  frame();
  EXPECT_EQ(name->text(), "a");
  EXPECT_FALSE(input.keyPressed(SDL_SCANCODE_A)) << "other keys' repeats stay dropped";
}

TEST_F(TextFields, AFocusedFieldDrawsItsBoxAndText) {
  name->box = {"square"};
  name->boxColor = {0, 0, 1, 1};
  name->color = {1, 1, 0, 1};
  name->size = 1;
  name->setText("WWWW");
  frame();
  // The field's middle is at (160, 120), so this point is near the right end of the box and away
  // from the pixels searched for text below.
  const engine::Color box = renderer.pixel(200, 110);
  EXPECT_GT(box.b, 0.5f);
  EXPECT_LT(box.r, 0.3f);
  bool yellow = false;
  // Searches an area for one yellow pixel and does not name an exact one, so the test does not
  // depend on the precise shape or place of the letters.
  for (int x = 100; x < 160 && !yellow; ++x)
    for (int y = 110; y < 130 && !yellow; ++y) {
      const engine::Color c = renderer.pixel(x, y);
      yellow = c.r > 0.7f && c.g > 0.7f && c.b < 0.3f;
    }
  EXPECT_TRUE(yellow) << "the text is drawn inside the box";
}

}  // namespace
}  // namespace inputtest
