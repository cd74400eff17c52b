#pragma once
// One number for where a fight stands: every body's place, turn and speed,
// every fighter's health, the random source and the game clock. Two runs that
// agree on it are, to all that matters, the same fight at that frame. The
// order objects sit in the world does not count.
#include <cstdint>
#include <string>

namespace engine {
class World;
}

namespace app {

uint64_t stateHash(engine::World& world);
std::string hashText(uint64_t hash);  // sixteen hexadecimal digits

}  // namespace app
