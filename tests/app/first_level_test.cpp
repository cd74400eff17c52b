// The first story level is for newcomers: the hero steered only with the
// keys, the simplest way a new player fights (fly to the place the lesson's
// arrow marks, Space past the opponent's word, pick up the weapon lying at
// hand, run at the opponent, then go round in circles so the weapon swings),
// wins it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/fight/controll.h"
#include "game/fight/weapon_main.h"
#include "game/opponents/bot_brain.h"
#include "game/profile/first_start.h"
#include "support/harness.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kMaxFrames = 60 * 180;             // three minutes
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
    if (!w || w->require<game::WeaponMain>().player) continue;
    if (!best || engine::distance(w->position(), body.position()) <
                     engine::distance(best->position(), body.position()))
      best = w;
  }
  return best;
}

void press(engine::Input& input, engine::Vec2 d) {
  input.injectKey(SDL_SCANCODE_RIGHT, d.x > 0.3f);
  input.injectKey(SDL_SCANCODE_LEFT, d.x < -0.3f);
  input.injectKey(SDL_SCANCODE_UP, d.y > 0.3f);
  input.injectKey(SDL_SCANCODE_DOWN, d.y < -0.3f);
}

TEST(FirstLevel, IsWonWithTheArrowKeysAlone) {
  for (uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    support::Harness h(seed);
    game::ensureFirstStart(h.runtime().store(), h.world().random());
    ASSERT_TRUE(h.load("1"));
    bool won = false;
    for (int i = 0; i < kMaxFrames && !won; ++i) {
      engine::ObjectRef hero = h.world().tryFind("HERO");
      engine::Object* body = hero ? hero->child("_BodyMain") : nullptr;
      engine::Object* enemy = opponent(h.world());
      engine::Object* weapon = nullptr;
      if (body && !body->require<game::Controll>().weapon)
        weapon = nearestFreeWeapon(h.world(), *body);
      h.input().injectKey(SDL_SCANCODE_SPACE, h.world().tryFind("tapToContin") && i % 2 == 0);
      if (body && h.world().tryFind("ARROW_move")) {
        const engine::Vec2 d = kMarkedPlace - body->position().xy();
        press(h.input(), d * (1 / std::max(d.length(), 1e-3f)));
      } else if (body && weapon) {
        const engine::Vec2 d = (weapon->position() - body->position()).xy();
        press(h.input(), d * (1 / std::max(d.length(), 1e-3f)));
      } else if (body && enemy) {
        const engine::Vec2 d = (enemy->position() - body->position()).xy();
        if (d.length() > kCloseIn) {
          press(h.input(), d * (1 / d.length()));
        } else {
          const float a = std::floor(static_cast<float>(i) * kFrame / kTurn) * 0.785398f;
          press(h.input(), {std::cos(a), std::sin(a)});
        }
      }
      h.step(1, kFrame);
      won = static_cast<bool>(h.world().tryFind("victoryMainPrefab"));
    }
    EXPECT_TRUE(won) << (h.world().tryFind("defeatMainPrefab") ? "lost" : "no end in 3 minutes");
  }
}

}  // namespace
