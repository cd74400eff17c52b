/*
 * Finds the object that carries the scene's main camera, in two forms: one returns null for
 * callers that can do without, the other throws.
 */
#include "game/fight/camera_lookup.h"

#include "engine/core/errors.h"
#include "engine/render/camera.h"

namespace game {

engine::Object* mainCameraObject(engine::World& world) {
  engine::Camera* camera = engine::Camera::findMain(world);
  return camera ? &camera->object() : nullptr;
}

engine::Object& requireMainCamera(engine::World& world) {
  if (engine::Object* o = mainCameraObject(world)) return *o;
  throw engine::MissingReference("the scene has no main camera");
}

}  // namespace game
