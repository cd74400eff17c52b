#pragma once
// The object of the scene's main camera, for the presentation components that
// follow it, shake it or hang their captions on it.
#include "engine/core/world.h"

namespace game {

// The main camera's object, or nullptr when the scene has none.
engine::Object* mainCameraObject(engine::World& world);
// The same; MissingReference when the scene has none.
engine::Object& requireMainCamera(engine::World& world);

}  // namespace game
