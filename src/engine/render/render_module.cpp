#include "engine/render/render_module.h"

#include <chrono>

#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace engine {

void RenderModule::requestScreenshot(std::string path) {
  shotPath_ = std::move(path);
  shot_ = Shot::Pending;
}

void RenderModule::endFrame(World& world) {
  bool shotDue = shot_ == Shot::Pending;
  drawSeconds_ = 0;
  if (!drawing_ && !shotDue) return;
  const auto started = std::chrono::steady_clock::now();
  renderer_.draw(world);
  if (overlay_) overlay_(renderer_);
  drawSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (shotDue) {
    std::string error;
    shot_ = renderer_.screenshot(shotPath_, &error) ? Shot::Written : Shot::Failed;
    if (shot_ == Shot::Failed) world.log().error(error);
  }
  renderer_.present();
}

}  // namespace engine
