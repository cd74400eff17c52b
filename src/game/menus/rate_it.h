#pragma once
// The rating prompt: whenever its object is shown, it hides it again at once,
// so the prompt never stays on screen.
#include "engine/core/component.h"

namespace game {

class rateIt : public engine::Component {
 public:
  void onEnable() override;
};

}  // namespace game
