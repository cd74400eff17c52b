#include "game/widgets/window_on_camera.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace game {
namespace {

constexpr float kInFront = -1;  // local z on the camera: nearer than any page or panel
// World units a window needs across and up, its frame and a margin.
constexpr engine::Vec2 kWindowSize{13, 10};

}  // namespace

engine::ObjectRef showOnCamera(engine::World& w, engine::ObjectRef windowTemplate,
                               const std::string& name) {
  if (engine::ObjectRef shown = w.tryFind(name)) return shown;
  engine::Camera* camera = engine::Camera::findMain(w);
  if (!camera) throw engine::MissingReference("the scene has no main camera");
  engine::Object& eye = camera->object();
  engine::ObjectRef window = w.instantiate(windowTemplate, eye.position(), 0, eye.ref());
  window->setName(name);
  window->setLocalPosition({0, 0, kInFront});
  if (const auto* input = w.module<engine::Input>()) {
    const engine::Vec2 screen = input->screenSize();
    const float perUnit = camera->pixelsPerUnit(screen);
    if (perUnit > 0) {
      const float fit =
          std::min({1.0f, screen.x / perUnit / kWindowSize.x, screen.y / perUnit / kWindowSize.y});
      window->setLocalScale({fit, fit, 1});
    }
  }
  return window;
}

}  // namespace game
