#pragma once
#include <string>

namespace engine {

// Where the profile lives when no --profile is given: the user's data folder
// ($XDG_DATA_HOME, else ~/.local/share), else the current folder.
std::string defaultProfilePath();

// The user's config folder for the game ($XDG_CONFIG_HOME/tetherfight, else
// ~/.config/tetherfight); empty when neither is known.
std::string userConfigFolder();

}  // namespace engine
