#include "engine/render/render_module.h"

#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace engine {

void RenderModule::requestScreenshot(std::string path) {
  shotPath_ = std::move(path);
  shot_ = Shot::Pending;
}

void RenderModule::endFrame(World& world) {
  bool shotDue = shot_ == Shot::Pending;
  if (!drawing_ && !shotDue) return;
  renderer_.draw(world);
  if (overlay_) overlay_(renderer_);
  if (shotDue) {
    std::string error;
    shot_ = renderer_.screenshot(shotPath_, &error) ? Shot::Written : Shot::Failed;
    if (shot_ == Shot::Failed) world.log().error(error);
  }
  renderer_.present();
}

}  // namespace engine
