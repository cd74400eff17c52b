#pragma once
// A window (the settings, the quit question) shown as a copy of its template
// on the main camera, in front of everything the camera shows, and shrunk
// when the view is smaller than the window needs (a fight's at 4:3).
#include <string>

#include "engine/core/object_ref.h"

namespace engine {
class World;
}

namespace game {

// The copy, named name; the one of that name already shown if there is.
// MissingReference when the scene has no main camera.
engine::ObjectRef showOnCamera(engine::World& world, engine::ObjectRef windowTemplate,
                               const std::string& name);

}  // namespace game
