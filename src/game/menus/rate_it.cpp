/*
 * Deactivates the owning object from inside its own enable callback.
 */
#include "game/menus/rate_it.h"

#include "engine/core/object.h"

namespace game {

void rateIt::onEnable() {
  object().setActive(false);
}

}  // namespace game
