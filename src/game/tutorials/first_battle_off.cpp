/*
 * Counts game time up from a negative start and uses it as the sprite's opacity.
 */
#include "game/tutorials/first_battle_off.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace game {
namespace {
constexpr const char* kFirstLevel = "1";
}  // namespace

void firstBattleOff::update() {
  engine::World& w = world();
  timer += w.deltaTime();
  if (timer > 0)
    object().require<engine::SpriteRenderer>().color = {0, 0, 0, std::min(timer, 1.0f)};
  if (timer > 1) {
    w.requestScene(kFirstLevel);
    // No further update runs, so the scene is requested only once.
    setEnabled(false);
  }
}

}  // namespace game
