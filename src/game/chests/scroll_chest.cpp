#include "game/chests/scroll_chest.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "game/chests/chest_anim_open.h"

namespace game {

// At once, as for the other chest window: the touch that made it must not
// reach its buttons.
void ChestAnimScrollInGame::awake() {
  GetWeapon->setActive(false);
}

void ChestAnimScrollInGame::update() {
  engine::World& w = world();
  timer += w.deltaTime();
  if (timer <= chests::kOpenDelay) return;
  if (step == 0) GetWeapon->setActive(true);
  step = 1;
  chests::sink(w, *ChestAnim);
}

void ChestAnimScrollInGame::describe(engine::TypeBuilder<ChestAnimScrollInGame>& b) {
  using A = ChestAnimScrollInGame;
  b.field("ChestAnim", &A::ChestAnim)
      .field("GetWeapon", &A::GetWeapon)
      .field("timer", &A::timer)
      .field("step", &A::step);
}

}  // namespace game
