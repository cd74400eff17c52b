/*
 * Runs and times the end of a frame: the renderer draws the world, a requested screenshot is
 * saved, then the frame is presented. A request waits as Shot::Pending until the next endFrame(),
 * which turns it into Written or Failed.
 */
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
  drawSeconds_ = presentSeconds_ = outputSeconds_ = 0;
  if (!drawing_ && !shotDue) return;
  using Steady = std::chrono::steady_clock;
  const auto since = [](Steady::time_point t) {
    return std::chrono::duration<double>(Steady::now() - t).count();
  };
  const auto started = Steady::now();
  // A screenshot reads the whole frame back: every pixel of it must be this frame's.
  if (shotDue) renderer_.invalidate();
  if (overlay_)
    renderer_.draw(world, [this] { overlay_(renderer_); });
  else
    renderer_.draw(world);
  drawSeconds_ = since(started);
  if (shotDue) {
    std::string error;
    shot_ = renderer_.screenshot(shotPath_, &error) ? Shot::Written : Shot::Failed;
    if (shot_ == Shot::Failed) world.log().error(error);
  }
  const auto presented = Steady::now();
  renderer_.present();
  presentSeconds_ = since(presented);
  // The draw time was taken before the screenshot: 5 ms drawing, 3 ms saving and 2 ms presenting
  // give 7 ms here and 10 ms in outputSeconds_.
  drawSeconds_ += presentSeconds_;
  outputSeconds_ = since(started);
}

}  // namespace engine
