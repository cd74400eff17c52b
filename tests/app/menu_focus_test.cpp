// Menus without a mouse: a whole loop (menu, level 1, the victory panel,
// NEXT, the pause menu, back to the menu, the shop, a purchase, the items,
// equipping) driven once by key events alone and once by gamepad events
// alone, as SDL hands them to the game.
#include "app/menu_focus.h"

#include <SDL_events.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/platform/sdl_events.h"
#include "game/profile/keys.h"
#include "support/harness.h"
#include "support/newcomer_pilot.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kSettle = 20;  // frames for a press to land and the menu to answer

std::string names(const std::vector<engine::Object*>& buttons) {
  std::string out;
  for (engine::Object* b : buttons) out += b->name() + " ";
  return out;
}

// A player's hands: the same intents from the keyboard or from a gamepad.
class Hands {
 public:
  enum class Way { Left, Right, Up, Down };
  explicit Hands(support::Harness& h) : h_(h) {}
  virtual ~Hands() = default;
  virtual void step(Way way) = 0;
  virtual void press() = 0;
  virtual void back() = 0;
  // One frame of steering in a fight.
  virtual void steer(const support::PilotWish& wish) = 0;
  // The next bottom tab (+1 right, -1 left); false when these hands have no such shortcut.
  virtual bool tab(int by) = 0;

 protected:
  void send(const SDL_Event& e) { h_.input().handleEvent(engine::translateSdlEvent(e)); }
  void settle() { h_.step(kSettle, kFrame); }
  support::Harness& h_;
};

class Keys final : public Hands {
 public:
  using Hands::Hands;
  void step(Way way) override {
    tap(way == Way::Left    ? SDL_SCANCODE_LEFT
        : way == Way::Right ? SDL_SCANCODE_RIGHT
        : way == Way::Up    ? SDL_SCANCODE_UP
                            : SDL_SCANCODE_DOWN);
  }
  void press() override { tap(SDL_SCANCODE_RETURN); }
  void back() override { tap(SDL_SCANCODE_ESCAPE); }
  void steer(const support::PilotWish& wish) override {
    key(SDL_SCANCODE_SPACE, wish.pressOn);
    key(SDL_SCANCODE_RIGHT, wish.direction.x > 0.3f);
    key(SDL_SCANCODE_LEFT, wish.direction.x < -0.3f);
    key(SDL_SCANCODE_UP, wish.direction.y > 0.3f);
    key(SDL_SCANCODE_DOWN, wish.direction.y < -0.3f);
  }
  bool tab(int) override { return false; }

 private:
  void key(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    send(e);
  }
  void tap(SDL_Scancode code) {
    key(code, true);
    h_.step(1, kFrame);
    key(code, false);
    settle();
  }
};

class Pad final : public Hands {
 public:
  using Hands::Hands;
  void step(Way way) override {
    // The stick for left and right, the D-pad for up and down: both move the focus.
    if (way == Way::Left || way == Way::Right) {
      axis(SDL_CONTROLLER_AXIS_LEFTX, way == Way::Left ? -1.0f : 1.0f);
      h_.step(2, kFrame);
      axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
      settle();
    } else {
      tap(way == Way::Up ? SDL_CONTROLLER_BUTTON_DPAD_UP : SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    }
  }
  void press() override { tap(SDL_CONTROLLER_BUTTON_A); }
  void back() override { tap(SDL_CONTROLLER_BUTTON_B); }
  void steer(const support::PilotWish& wish) override {
    if (wish.pressOn != aDown_) button(SDL_CONTROLLER_BUTTON_A, aDown_ = wish.pressOn);
    axis(SDL_CONTROLLER_AXIS_LEFTX, wish.direction.x);
    axis(SDL_CONTROLLER_AXIS_LEFTY, -wish.direction.y);  // the stick's y grows downwards
  }
  bool tab(int by) override {
    tap(by > 0 ? SDL_CONTROLLER_BUTTON_RIGHTSHOULDER : SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    return true;
  }

 private:
  void button(SDL_GameControllerButton b, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = static_cast<Uint8>(b);
    send(e);
  }
  void axis(SDL_GameControllerAxis a, float value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(a);
    e.caxis.value = static_cast<Sint16>(std::lround(value * 32767));
    send(e);
  }
  void tap(SDL_GameControllerButton b) {
    button(b, true);
    h_.step(1, kFrame);
    button(b, false);
    settle();
  }
  bool aDown_ = false;
};

class Loop {
 public:
  Loop(support::Harness& h, Hands& hands) : h_(h), hands_(hands) {}

  engine::Object* focused() { return h_.runtime().menuFocus().focused(); }
  std::string focusName() {
    engine::Object* f = focused();
    return f ? f->name() : "nothing";
  }
  std::string where() {
    return "scene " + h_.world().sceneName() + ", focus on " + focusName() + ", buttons " +
           names(h_.runtime().menuFocus().buttons(h_.world()));
  }

  template <class Pred>
  bool until(Pred pred, int frames = 60 * 30) {
    for (int i = 0; i < frames && !pred(); ++i) h_.step(1, kFrame);
    return pred();
  }
  bool inScene(const char* name) {
    return until([&] { return h_.world().sceneName() == name; });
  }

  // Steps the focus towards the button until it is on it.
  bool focusOn(const engine::Object& target) {
    for (int i = 0; i < 24; ++i) {
      engine::Object* f = focused();
      if (f == &target) return true;
      if (!f) {
        hands_.step(Hands::Way::Down);  // the first step shows the focus
        continue;
      }
      const engine::Vec2 d = h_.screenPosition(target) - h_.screenPosition(*f);
      if (std::fabs(d.y) > std::fabs(d.x))
        hands_.step(d.y > 0 ? Hands::Way::Down : Hands::Way::Up);
      else
        hands_.step(d.x > 0 ? Hands::Way::Right : Hands::Way::Left);
    }
    return focused() == &target;
  }
  bool focusOn(const char* name) {
    engine::ObjectRef target = h_.world().tryFind(name);
    return target && focusOn(*target);
  }
  // Steps to the tab and presses it; with a gamepad the shoulder buttons switch tabs.
  bool openTab(const char* name, int shoulder) {
    if (hands_.tab(shoulder)) return true;
    if (!focusOn(name)) return false;
    hands_.press();
    return true;
  }

 private:
  support::Harness& h_;
  Hands& hands_;
};

void playTheLoop(Hands& hands, support::Harness& h) {
  namespace keys = game::keys;
  engine::Store& store = h.store();
  Loop loop(h, hands);
  ASSERT_TRUE(h.load("MainMenu"));
  h.step(30, kFrame);

  // The day's reward window opens first: CLAIM, then its OK windows, then PLAY.
  hands.step(Hands::Way::Down);
  ASSERT_EQ(loop.focusName(), "b_getRewards") << loop.where();
  for (int i = 0; i < 4 && loop.focusName() != "b_play"; ++i) hands.press();
  ASSERT_EQ(loop.focusName(), "b_play") << loop.where();
  hands.press();
  ASSERT_TRUE(loop.inScene("1")) << loop.where();

  // Level 1, fought as a newcomer does, with the same hands.
  for (int i = 0; i < 60 * 180 && !h.world().tryFind("b_nextLevel"); ++i) {
    hands.steer(support::newcomerWish(h.world(), i));
    h.step(1, kFrame);
  }
  hands.steer({});
  ASSERT_TRUE(h.world().tryFind("b_nextLevel")) << "level 1 not won; " << loop.where();
  for (int i = 0; i < 4 && loop.focusName() != "b_nextLevel"; ++i) {
    h.step(30, kFrame);
    if (!loop.focused()) hands.step(Hands::Way::Down);
  }
  ASSERT_EQ(loop.focusName(), "b_nextLevel") << loop.where();
  hands.press();
  ASSERT_TRUE(loop.inScene("2")) << loop.where();
  h.step(60, kFrame);

  // The pause menu: RESUME first, then down to MENU.
  hands.back();
  ASSERT_EQ(loop.focusName(), "b_play") << loop.where();
  ASSERT_TRUE(loop.focusOn("b_exit")) << loop.where();
  hands.press();
  ASSERT_TRUE(loop.inScene("MainMenu")) << loop.where();
  h.step(30, kFrame);
  ASSERT_EQ(loop.focusName(), "b_play") << "the play page's natural step; " << loop.where();

  // The shop's weapon offers: buy the first.
  ASSERT_TRUE(loop.openTab("b_shop", -1)) << loop.where();
  ASSERT_TRUE(loop.focusOn("b_other")) << loop.where();
  hands.press();
  const std::string itemsBefore = store.getString(keys::kItems);
  ASSERT_TRUE(loop.focusOn("b_buyWeap")) << loop.where();
  hands.press();
  const std::string items = store.getString(keys::kItems);
  ASSERT_NE(items, itemsBefore) << "nothing bought; " << loop.where();
  const std::string bought = items.substr(items.rfind(';') + 1);

  // The items page: the weapon list, the new weapon's tile, EQUIP.
  ASSERT_TRUE(loop.openTab("b_items", -1)) << loop.where();
  ASSERT_TRUE(loop.focusOn("b_weapons")) << loop.where();
  hands.press();
  engine::ObjectRef view = h.world().tryFind("itemsView");
  ASSERT_TRUE(view);
  engine::Object* tile = nullptr;
  for (const engine::ObjectRef& c : view->children())
    if (c->name() == bought) tile = c.get();
  ASSERT_TRUE(tile) << "no tile for item " << bought;
  ASSERT_TRUE(loop.focusOn(*tile)) << loop.where();
  hands.press();
  ASSERT_TRUE(loop.focusOn("b_equip")) << loop.where();
  hands.press();
  EXPECT_EQ(store.getString(keys::kWeapon), bought) << loop.where();
}

support::HarnessConfig loopConfig() {
  support::HarnessConfig c;
  c.interstitialEverySeconds = 1e6f;  // no card between the steps of the loop
  return c;
}

TEST(MenuFocus, TheWholeLoopWithKeysAlone) {
  support::Harness h(loopConfig());
  support::writeExistingProfile(h.store());
  h.store().setInt(game::keys::kGem, 5000);
  Keys keys(h);
  playTheLoop(keys, h);
}

TEST(MenuFocus, TheWholeLoopWithAGamepadAlone) {
  support::Harness h(loopConfig());
  support::writeExistingProfile(h.store());
  h.store().setInt(game::keys::kGem, 5000);
  Pad pad(h);
  playTheLoop(pad, h);
}

}  // namespace
