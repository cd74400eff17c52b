#pragma once
// The settings window, the same in the menu and over a paused fight: two
// volume sliders (the sounds and the music; at 0 the value reads "OFF"), the
// full-screen and colour-blind palette switches, the interface size (90% to
// 150% in steps of 10), a key button for each action (tap it, then press the
// new key; Esc keeps the old one) and a reset to the defaults. Each change
// takes effect at once and is kept in the player's settings file (through
// engine::Platform). It answers its own buttons, found by name under it:
// "b_soundVolume"/"b_musicVolume" (slider tracks, trackWidth long, with a
// "fill" and a "knob" child and a value label "t_soundVolume"/"t_musicVolume"
// beside them), "b_fullscreen" (label "t_fullscreen"),
// "b_palette" (label "t_palette"), "b_interfaceScale" (label "t_interfaceScale"), "b_key_<action>"
// (label "t_key"), "b_resetSettings", "b_closeSettings", and "t_settingsHint".
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace game {

class SettingsWindow : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<SettingsWindow>& b);

  float trackWidth = 5;  // world units of a slider track

  // A copy of the window template on the main camera, in front of what the
  // camera shows, named "settingsWindow"; the one already open if there is.
  static engine::ObjectRef open(engine::World& world, engine::ObjectRef windowTemplate);

  void awake() override;
  void update() override;

  // -1 while no key button waits for a key, else the action's number.
  int waitingFor() const { return waitingFor_; }

 private:
  void press(engine::Object& button);
  void drag();
  void slideTo(engine::Vec2 screen);
  void takeKey();
  void setVolume(int slider, float value);
  void refresh();
  engine::Object& part(const char* name) const;

  int dragging_ = -1;  // 0 the sounds' slider, 1 the music's, -1 none
  int waitingFor_ = -1;
  bool changed_ = false;  // kept once the drag ends
};

// Opens the settings window when a touch lands on "b_settings" (the player
// page's button, the pause menu's): placed once in a scene, with the window's
// template.
class SettingsOpener : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<SettingsOpener>& b);

  engine::ObjectRef window;  // the window template

  void update() override;
};

}  // namespace game
