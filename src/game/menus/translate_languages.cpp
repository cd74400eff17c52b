/*
 * Copies the platform's language into a field once at start, and binds only the two fields that
 * the scene's data sets.
 */
#include "game/menus/translate_languages.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"

namespace game {

void translateLanguages::start() {
  language = engine::Platform::of(world()).language();
}

void translateLanguages::describe(engine::TypeBuilder<translateLanguages>& b) {
  b.field("rus", &translateLanguages::rus).field("canvass", &translateLanguages::canvass);
}

}  // namespace game
