#pragma once
#include <string>

namespace engine {

// Where the profile lives when no --profile is given: the user's data folder
// ($XDG_DATA_HOME, else ~/.local/share), else the current folder.
std::string defaultProfilePath();

}  // namespace engine
