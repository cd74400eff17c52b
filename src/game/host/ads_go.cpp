#include "game/host/ads_go.h"

#include "engine/core/world.h"

namespace game {

void ads_go::awake() {
  world().keepAlive(object().ref());
}

void ads_go::update() {
  if (loads != 0) return;
  loads = 1;
  if (!redirectToScene.empty()) world().requestScene(redirectToScene);
}

}  // namespace game
