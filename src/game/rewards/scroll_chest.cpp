#include "game/rewards/scroll_chest.h"

#include "engine/core/world.h"

namespace game {

namespace {
constexpr float kOpenDelay = 1.5f;    // seconds
constexpr float kSlideSpeed = 25.0f;  // units per second
}  // namespace

// At once, as for the other chest window: the touch that made it must not
// reach its buttons.
void ChestAnimScrollInGame::awake() {
  GetWeapon->setActive(false);
}

void ChestAnimScrollInGame::update() {
  engine::World& w = world();
  timer += w.deltaTime();
  if (timer <= kOpenDelay) return;
  if (step == 0) GetWeapon->setActive(true);
  step = 1;
  engine::Object& picture = *ChestAnim;
  engine::Vec2 down = picture.up() * (-kSlideSpeed * w.deltaTime());
  picture.setPosition(picture.position() + engine::Vec3(down));
}

}  // namespace game
