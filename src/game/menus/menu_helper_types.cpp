/*
 * Adds five small menu components to the engine's type registry. Four of them pass a callback that
 * ties field names to members, while rateIt is added by name alone. registerMenuTypes adds the
 * same five names through the types' own describe functions.
 */
#include "game/menus/menu_helper_types.h"

#include "engine/core/type_registry.h"
#include "game/menus/check_internet.h"
#include "game/menus/fight_replays.h"
#include "game/menus/rate_it.h"
#include "game/menus/translate_languages.h"
#include "game/menus/unlock_online.h"

namespace game {

// A field renamed in one of these classes must be changed here as well, both the text and the
// member pointer.
void registerMenuHelperTypes() {
  engine::types().add<unlockOnline>("unlockOnline", [](auto& b) {
    b.field("texts", &unlockOnline::texts).field("progress", &unlockOnline::progress);
  });
  engine::types().add<rateIt>("rateIt");
  engine::types().add<FightReplays>("FightReplays", [](auto& b) {
    b.field("panel", &FightReplays::panel)
        .field("rows", &FightReplays::rows)
        .field("emptyText", &FightReplays::emptyText);
  });
  engine::types().add<translateLanguages>("translateLanguages", [](auto& b) {
    b.field("rus", &translateLanguages::rus).field("canvass", &translateLanguages::canvass);
  });
  engine::types().add<CheckInternet>("CheckInternet", [](auto& b) {
    b.field("InternetStatus", &CheckInternet::InternetStatus).field("timer", &CheckInternet::timer);
  });
}

}  // namespace game
