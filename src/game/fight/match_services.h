#pragma once
// What the match controller and its panel reach on every call: the ad service
// and the payout of an end-of-fight panel.
#include "engine/core/world.h"

namespace game {

class OmbrelManager;
class GetResources;

// The live ad service; MissingReference when there is none.
OmbrelManager& requireAdService(engine::World& world);
// The GetResources on the panel's resurces object (the panel carries
// victoryMainPrefab); MissingReference when a link is missing.
GetResources& panelRewards(engine::ObjectRef panel);

}  // namespace game
