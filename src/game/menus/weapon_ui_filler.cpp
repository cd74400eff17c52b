/*
 * Lays out copies of a template at even steps from its object and paints each one. The colour is
 * drawn as hue, saturation and value, then turned into red, green and blue by fromHsv.
 */
#include "game/menus/weapon_ui_filler.h"

#include <cmath>

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/render/canvas_image.h"
#include "engine/render/sprite_renderer.h"

namespace game {

namespace {

// Hue in turns, saturation and value 0..1.
engine::Color fromHsv(float h, float s, float v) {
  // Six sectors of the hue circle; fmod brings a hue of 1 back to sector 0, the same red as hue 0.
  const float sector = std::fmod(h * 6, 6.0f);
  const float c = v * s;
  // c is the strongest channel and x the middle one, before m lifts all three. Hue 0.25,
  // saturation 0.5 and value 0.8 give sector 1.5, c 0.4, x 0.2 and m 0.4, so the result is (0.6,
  // 0.8, 0.4).
  const float x = c * (1 - std::fabs(std::fmod(sector, 2.0f) - 1));
  const float m = v - c;
  float r = 0, g = 0, b = 0;
  if (sector < 1) {
    r = c, g = x;
  } else if (sector < 2) {
    r = x, g = c;
  } else if (sector < 3) {
    g = c, b = x;
  } else if (sector < 4) {
    g = x, b = c;
  } else if (sector < 5) {
    r = x, b = c;
  } else {
    r = c, b = x;
  }
  return {r + m, g + m, b + m, 1};
}

}  // namespace

void weaponUifiller::start() {
  engine::World& w = world();
  engine::Random& random = w.random();
  for (int i = 0; i < numberToCreate; ++i) {
    // Copy 0 stands on the object itself; a count of zero or less makes none.
    const engine::Vec2 along = step * static_cast<float>(i);
    engine::ObjectRef copy =
        w.instantiate(prefab, object().position() + engine::Vec3(along.x, along.y),
                      prefab->rotation(), object().ref());
    // Separate declarations fix the order of the three draws, which function arguments would not.
    const float h = random.range(0.0f, 1.0f), s = random.range(0.0f, 1.0f),
                v = random.range(0.0f, 1.0f);
    // The menu's screens are world sprites; an interface image is coloured the same.
    if (auto* image = copy->get<engine::CanvasImage>()) image->color = fromHsv(h, s, v);
    if (auto* sprite = copy->get<engine::SpriteRenderer>()) sprite->color = fromHsv(h, s, v);
  }
}

void weaponUifiller::describe(engine::TypeBuilder<weaponUifiller>& b) {
  b.field("prefab", &weaponUifiller::prefab)
      .field("numberToCreate", &weaponUifiller::numberToCreate)
      .field("step", &weaponUifiller::step);
}

}  // namespace game
