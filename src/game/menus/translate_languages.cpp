/*
 * Stores the platform's language in `language` once, when the component starts.
 */
#include "game/menus/translate_languages.h"

#include "engine/core/world.h"
#include "engine/platform/platform.h"

namespace game {

void translateLanguages::start() {
  language = engine::Platform::of(world()).language();
}

}  // namespace game
