#pragma once
// A dialog box of a story fight: while shown it pauses the game until a touch
// dismisses it, which shows the next box of the chain or, on the last box of
// a stage, wins the stage. Touches in the first 0.6 s of real time after the
// box appears are ignored, so the touch that closed the previous box does not
// close this one too. Boxes marked alwaysOn neither pause nor close.
#include <string>

#include "engine/core/component.h"

namespace game {

class dialogTexts : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<dialogTexts>& b);

  engine::ObjectRef dialogText;
  engine::ObjectRef nextObject;
  bool falseActive = false;
  bool alwaysOn = false;
  bool finishStage = false;
  std::string eng;
  std::string rus;
  float timer = -0.1f;  // real seconds shown, from -0.1

  void start() override;
  void update() override;
};

}  // namespace game
