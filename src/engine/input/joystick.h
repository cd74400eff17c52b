#pragma once
// The on-screen stick. Its canvas rectangle is the area that catches the
// thumb: a touch landing there puts the base under the thumb, dragging moves
// the knob (up to `radius` reference pixels away) and sets the axes;
// letting go hides it, unless stayVisible, which shows it idle at
// restOffset (reference pixels from the area's centre, y up). While the game
// is paused (speed 0: an offer or a panel over the fight) nothing can be
// steered, and an idle stick is not drawn over the panel.
#include "engine/core/type_registry.h"
#include "engine/render/canvas.h"

namespace engine {

class Joystick : public CanvasPart {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(TypeBuilder<Joystick>& b);

  float radius = 70;
  float baseSize = 170;
  float knobSize = 80;
  ArtId baseArt{"ui/joystick_base"};
  ArtId knobArt{"ui/joystick_knob"};
  Color color;
  bool stayVisible = false;
  Vec2 restOffset;

  bool catchesTouches() const override { return true; }
  void paint(Painter& painter, const CanvasRect& rect, float scale) override;
  void onDisable() override { release(); }

  // Driven by Input with screen positions; scale is the canvas scale.
  void press(Vec2 screen, float scale);
  void drag(Vec2 screen);
  void release();

  bool held() const { return live_.held; }
  bool visible() const;
  // The stick's deflection, each axis in -1..1, y up; zero when not held.
  Vec2 value() const { return live_.value; }
  Vec2 basePosition() const { return live_.base; }
  Vec2 knobPosition() const { return live_.knob; }

 private:
  // Where the thumb is; a copied template starts untouched.
  struct Live {
    bool held = false;
    Vec2 base, knob, value;
    float scale = 1;
    Live() = default;
    Live(const Live&) {}
  };
  Live live_;
};

}  // namespace engine
