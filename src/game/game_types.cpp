/*
 * Gathers the registration functions of the game's areas into one call; a new area needs its
 * header and a line here, or this call leaves its types unregistered.
 */
#include "game/game_types.h"

#include "game/chests/chest_types.h"
#include "game/fight/fight_types.h"
#include "game/host/host_types.h"
#include "game/menus/menu_types.h"
#include "game/opponents/opponent_types.h"
#include "game/profile/profile_types.h"
#include "game/rewards/reward_types.h"
#include "game/tutorials/tutorial_types.h"
#include "game/widgets/widget_types.h"

namespace game {

void registerGameTypes() {
  registerProfileTypes();
  registerMenuTypes();
  registerRewardTypes();
  registerChestTypes();
  registerHostTypes();
  registerFightTypes();
  registerWidgetTypes();
  registerOpponentTypes();
  registerTutorialTypes();
}

}  // namespace game
