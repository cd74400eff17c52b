#include "game/host/ads_go.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace game {

// One placeholder for the whole run: a copy that each scene brings along would
// pile up across scene loads (and redirect again on its first frame), so a
// later copy removes itself, like the ad service does.
void ads_go::awake() {
  world().claimFirstInstance(*this);
}

void ads_go::update() {
  if (loads != 0) return;
  loads = 1;
  if (!redirectToScene.empty()) world().requestScene(redirectToScene);
}

void ads_go::describe(engine::TypeBuilder<ads_go>& b) {
  b.field("redirectToScene", &ads_go::redirectToScene)
      .field("rewardReady", &ads_go::rewardReady)
      .field("loads", &ads_go::loads);
}

}  // namespace game
