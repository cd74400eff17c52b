#pragma once
// The menu's screens read their own touches: each asks once a frame which
// object a touch that began this frame landed on.

namespace engine {
class Object;
class World;
}  // namespace engine

namespace game {

// The collider object under a world touch begun this frame; nullptr when no
// touch began, it hit nothing, or the run has no input module.
engine::Object* touchedObject(engine::World& w);

}  // namespace game
