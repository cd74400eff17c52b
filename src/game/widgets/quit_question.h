#pragma once
// "Quit the game?" on the menu's main page, as a phone's back button asks:
// "b_quitGame" asks the app to end the run, "b_stayInGame" (or Esc) closes
// the question.
#include "engine/core/component.h"

namespace game {

class QuitQuestion : public engine::Component {
 public:
  void update() override;
};

}  // namespace game
