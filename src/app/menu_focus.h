#pragma once
// Menus without a mouse: a focus that the arrow keys (or the steering keys'
// bindings), a gamepad's D-pad or left stick move between the buttons a
// touch could reach, that Enter or the gamepad's A presses as a touch on the
// button would, and whose ring is drawn over the frame. The gamepad's
// shoulder buttons switch the menu's bottom tabs. Esc, Start and B go back
// through the game's own Esc handling (Input counts them as the pause key).
//
// A button is an active object tagged as the game's touchable things are
// ("Button", "Item", "Skin", ...), with a collider whose centre lies on the
// screen and is not covered: the hit test there lands on the button. A window that covers the page
// thus takes the focus to its own buttons. When the focused button is gone or covered, the focus
// goes to the natural next step: the first of the "first" names that can be focused (CLAIM on a
// reward, NEXT after a victory, PLAY on the play page), else the top-left button.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/module.h"
#include "engine/core/object_ref.h"

namespace engine {
class Input;
class Object;
class Renderer;
}  // namespace engine

namespace app {

struct MenuFocusConfig {
  std::vector<std::string> tags;   // the tags of what a touch presses or picks
  std::vector<std::string> first;  // the natural next steps, most wanted first
  std::vector<std::string> tabs;   // the bottom tabs, left to right
  std::string tabHighlight;        // the object that sits on the page's tab
};

// menu_focus.json of the asset folder; the defaults when there is none.
// Throws engine::LoadError for a file that is not of that shape.
MenuFocusConfig loadMenuFocusConfig(const std::filesystem::path& file);

class MenuFocus : public engine::Module {
 public:
  // `blocked` is true while something else holds the input (an ad card).
  MenuFocus(engine::Input& input, MenuFocusConfig config, std::function<bool()> blocked);

  void beginFrame(engine::World& world) override;
  void sceneLoaded(engine::World&) override { focus_ = {}; }

  // The focused button; nullptr while the focus is not shown (a mouse player
  // never sees it) or nothing can be focused.
  engine::Object* focused() const;
  // The buttons that can take the focus now, in reading order.
  std::vector<engine::Object*> buttons(engine::World& world) const;
  // Draws the ring around the focused button.
  void paint(engine::Renderer& renderer) const;

 private:
  enum class Step { None, Left, Right, Up, Down };
  Step step();
  bool pressed() const;
  int tabStep() const;
  engine::Object* natural(const std::vector<engine::Object*>& buttons) const;
  engine::Object* neighbour(const std::vector<engine::Object*>& buttons, Step step) const;
  void press(engine::Object& button);
  void switchTab(engine::World& world, int by);
  engine::Vec2 screenCentre(const engine::Object& button) const;

  engine::Input& input_;
  MenuFocusConfig config_;
  std::function<bool()> blocked_;
  engine::World* world_ = nullptr;
  engine::ObjectRef focus_;
  bool shown_ = false;
  // The stick steps once per push: it must come back near the middle first.
  bool stickArmed_ = true;
  bool ownTouch_ = false;  // the touch that began this frame is a press of ours
};

}  // namespace app
