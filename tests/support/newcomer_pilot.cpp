/*
 * Picks one steering wish per call from what the world holds at that moment, keeping nothing
 * between calls; the frame number is its only clock. The lesson's arrow comes before a free
 * weapon, and a weapon before the opponent. Without a hero body the direction stays as it was
 * made, though a press may still be wished.
 */
#include "support/newcomer_pilot.h"

#include <algorithm>
#include <cmath>

#include "game/fight/controll.h"
#include "game/fight/weapon_main.h"
#include "game/opponents/bot_brain.h"

namespace support {

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kCloseIn = 3.5f;                 // m: near enough to start circling
constexpr float kTurn = 0.15f;                   // s per eighth of a circle
constexpr engine::Vec2 kMarkedPlace{-20, 3.5f};  // where the lesson's arrow points

engine::Object* opponent(engine::World& world) {
  for (const engine::ObjectRef& root : world.roots()) {
    engine::Object* body = root->child("_BodyMain");
    if (body && body->activeInHierarchy() && body->get<game::BOT>()) return body;
  }
  return nullptr;
}

engine::Object* nearestFreeWeapon(engine::World& world, const engine::Object& body) {
  engine::Object* best = nullptr;
  for (const engine::ObjectRef& ref : world.findAllWithTag("WeaponFree")) {
    engine::Object* w = ref.get();
    // A weapon can carry the free tag and still have a player set; such a one is passed over.
    if (!w || w->require<game::WeaponMain>().player) continue;
    if (!best || engine::distance(w->position(), body.position()) <
                     engine::distance(best->position(), body.position()))
      best = w;
  }
  return best;
}

engine::Vec2 towards(engine::Vec2 d) {
  // The floor on the length avoids a division by zero: a zero vector stays zero instead of turning
  // into NaN.
  return d * (1 / std::max(d.length(), 1e-3f));
}

}  // namespace

PilotWish newcomerWish(engine::World& world, int frame) {
  PilotWish wish;
  // Pressing on even frames and letting go on odd ones gives separate presses, not one long hold.
  wish.pressOn = world.tryFind("tapToContin") && frame % 2 == 0;
  engine::ObjectRef hero = world.tryFind("HERO");
  engine::Object* body = hero ? hero->child("_BodyMain") : nullptr;
  if (!body) return wish;
  engine::Object* enemy = opponent(world);
  engine::Object* weapon =
      body->require<game::Controll>().weapon ? nullptr : nearestFreeWeapon(world, *body);
  if (world.tryFind("ARROW_move")) {
    wish.direction = towards(kMarkedPlace - body->position().xy());
  } else if (weapon) {
    wish.direction = towards((weapon->position() - body->position()).xy());
  } else if (enemy) {
    const engine::Vec2 d = (enemy->position() - body->position()).xy();
    if (d.length() > kCloseIn) {
      wish.direction = towards(d);
    } else {
      // The angle moves on by 45 degrees about every nine frames, a full circle in 1.2 s at 60
      // frames a second. Frame 20 is 0.333 s, or 2.2 turns, floored to 2: 1.57 radians, straight
      // up.
      const float a = std::floor(static_cast<float>(frame) * kFrame / kTurn) * 0.785398f;
      wish.direction = {std::cos(a), std::sin(a)};
    }
  }
  return wish;
}

}  // namespace support
