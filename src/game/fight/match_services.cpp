/*
 * Turns broken links into exceptions, so callers use the returned references without null checks.
 */
#include "game/fight/match_services.h"

#include "game/fight/victory_panel.h"
#include "game/host/ombrel_manager.h"
#include "game/rewards/get_resources.h"

namespace game {

OmbrelManager& requireAdService(engine::World& world) {
  if (OmbrelManager* ads = OmbrelManager::Instance(world)) return *ads;
  throw engine::MissingReference("no ad service is alive");
}

GetResources& panelRewards(engine::ObjectRef panel) {
  // victoryMainPrefab is the component type here, not MainConfig's field.
  return panel->require<victoryMainPrefab>().resurces->require<GetResources>();
}

}  // namespace game
