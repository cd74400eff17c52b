/*
 * Counts game time up from a negative start, darkens the sprite over the last second, then
 * requests the next scene.
 */
#include "game/tutorials/first_battle_off.h"

#include <algorithm>

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace game {
namespace {
constexpr const char* kFirstLevel = "1";
}  // namespace

void firstBattleOff::update() {
  engine::World& w = world();
  timer += w.deltaTime();
  // The timer doubles as the alpha: 0.25 is a quarter black, capped at 1.
  if (timer > 0)
    object().require<engine::SpriteRenderer>().color = {0, 0, 0, std::min(timer, 1.0f)};
  if (timer > 1) {
    w.requestScene(kFirstLevel);
    // Keeps later frames from requesting the scene again.
    setEnabled(false);
  }
}

void firstBattleOff::describe(engine::TypeBuilder<firstBattleOff>& b) {
  b.field("timer", &firstBattleOff::timer);
  b.mayLoad({"1"});
}

}  // namespace game
