/*
 * Keeps a thumb stick's state in screen pixels and draws it. Input calls press, then drag for each
 * move, then release; value() holds the resulting deflection in between, and disabling the part
 * releases it too.
 */
#include "engine/input/joystick.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/render/canvas_image.h"
#include "engine/render/painter.h"

namespace engine {

namespace {
CanvasRect square(Vec2 centre, float side) {
  return {centre.x - side / 2, centre.y - side / 2, side, side};
}
}  // namespace

void Joystick::press(Vec2 screen, float scale) {
  live_.held = true;
  live_.scale = scale;
  live_.base = live_.knob = screen;
  live_.value = {};
}

void Joystick::drag(Vec2 screen) {
  if (!live_.held) return;
  Vec2 d = screen - live_.base;
  float reach = radius * live_.scale;
  if (reach <= 0) return;
  float len = d.length();
  // Beyond the reach only the direction counts: with radius 70 and scale 2 the reach is 140, so a
  // drag of 280 to the right leaves the knob at 140 and the value at (1, 0).
  if (len > reach) d = d * (reach / len);
  live_.knob = live_.base + d;
  // Screen y grows downwards, so it is negated to make up positive.
  live_.value = {d.x / reach, -d.y / reach};
}

void Joystick::release() {
  live_.held = false;
  live_.value = {};
}

bool Joystick::visible() const {
  if (live_.held) return true;
  return stayVisible && world().timeScale() > 0;
}

void Joystick::paint(Painter& painter, const CanvasRect& rect, float scale) {
  if (!visible()) return;
  Vec2 base = live_.base, knob = live_.knob;
  if (!live_.held) {
    base = knob = rect.center() + Vec2{restOffset.x * scale, -restOffset.y * scale};
  }
  painter.art(baseArt.id, artToRect(square(base, baseSize * scale)), color);
  painter.art(knobArt.id, artToRect(square(knob, knobSize * scale)), color);
}

void Joystick::describe(TypeBuilder<Joystick>& b) {
  b.field("radius", &Joystick::radius).field("baseSize", &Joystick::baseSize);
  b.field("knobSize", &Joystick::knobSize).field("baseArt", &Joystick::baseArt);
  b.field("knobArt", &Joystick::knobArt).field("color", &Joystick::color);
  b.field("stayVisible", &Joystick::stayVisible).field("restOffset", &Joystick::restOffset);
}

}  // namespace engine
