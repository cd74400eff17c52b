#include "game/menus/unlock_online.h"

#include <algorithm>
#include <string>

#include "engine/core/parse.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "game/profile/keys.h"

namespace game {

namespace {
constexpr int kUnlockLevel = 11;  // the level after ten won
constexpr engine::Color kLocked{0.4f, 0.4f, 0.4f, 1};
}  // namespace

void unlockOnline::start() {
  const int level = engine::parseInt(world().store().getString(keys::kStoryLevel));
  if (level >= kUnlockLevel) {
    world().destroy(texts);
    if (progress) world().destroy(progress);
    return;
  }
  // Untagged first: a button without a sprite must still not respond.
  engine::Object& o = object();
  o.setTag("Untagged");
  // How far the player has come: "3/10" for three won; an edited level
  // below 1 (down to INT_MIN) counts as none won.
  if (auto* shown = progress ? progress->get<engine::TextLabel>() : nullptr)
    shown->text = std::to_string(std::max(level, 1) - 1) + "/" + std::to_string(kUnlockLevel - 1);
  o.require<engine::SpriteRenderer>().color = kLocked;
}

void unlockOnline::describe(engine::TypeBuilder<unlockOnline>& b) {
  b.field("texts", &unlockOnline::texts).field("progress", &unlockOnline::progress);
}

}  // namespace game
