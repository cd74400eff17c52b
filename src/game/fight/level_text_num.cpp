/*
 * Decides once, at start, whether the caption stays: outside story mode its object is destroyed,
 * otherwise it is attached to the camera and its labels are filled.
 */
#include "game/fight/level_text_num.h"

#include <string>

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/render/text_label.h"
#include "game/fight/camera_lookup.h"
#include "game/fight/main_config.h"
#include "game/profile/keys.h"

namespace game {

void levelTextNum::start() {
  engine::World& w = world();
  if (!requireMainConfig(w).StoryMode) {
    w.destroy(object().ref());
    return;
  }
  object().setParent(requireMainCamera(w).ref(), false);
  // Has to follow setParent, so that zero means the camera's own position.
  object().setLocalPosition({0, 0, 0});
  // The level is used as the stored string, without parsing: "7" gives "LEVEL 7".
  std::string caption = "LEVEL " + w.store().getString(keys::kStoryLevel);
  for (const engine::ObjectRef& label : {texts, texts1, texts2})
    label->require<engine::TextLabel>().text = caption;
}

void levelTextNum::describe(engine::TypeBuilder<levelTextNum>& b) {
  b.field("texts", &levelTextNum::texts).field("texts1", &levelTextNum::texts1);
  b.field("texts2", &levelTextNum::texts2);
}

}  // namespace game
