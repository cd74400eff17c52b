#include "game/host/reward_revive.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace game {

void rewardRevive::DoScript() {
  engine::World& w = world();
  engine::Camera* camera = engine::Camera::findMain(w);
  if (!camera) throw engine::MissingReference("no main camera");
  // Riding on the camera keeps the panel in view wherever the fight scrolled.
  object().setParent(camera->object().ref());
  object().setLocalPosition({0, 0, 0});
  w.setTimeScale(0);
  w.destroy(w.find("ButtonPause"));
}

void rewardRevive::describe(engine::TypeBuilder<rewardRevive>& b) {
  b.op("DoScript", &rewardRevive::DoScript).looksUp({"ButtonPause"});
}

}  // namespace game
