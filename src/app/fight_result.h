#pragma once
// How the fight of the current scene stands: "victory", "defeat" or
// "unfinished" (also for a scene with no fight).
#include <string>

namespace engine {
class World;
}

namespace app {

std::string fightResult(engine::World& world);

}  // namespace app
