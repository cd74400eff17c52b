#pragma once

namespace game {

// The intro, the lesson scripts and the hint steps.
void registerTutorialTypes();

}  // namespace game
