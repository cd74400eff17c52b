#pragma once
// Hands the player's fighter to a bot brain (the executable's --autoplay):
// added to the hero's "_BodyMain", it gives that body a BOT of the chosen
// difficulty. Controll.bot then becomes true, which turns the stick off.
#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace engine {
class World;
}

namespace game {

class autoplayPilot : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<autoplayPilot>& b);

  int Difficult = 10;
  // The steering-pivot template; when empty, the one a bot of the scene uses.
  engine::ObjectRef movePivot;

  void start() override;
};

// Puts an autoplayPilot of that difficulty on "HERO/_BodyMain", steered by
// movePivot when given (e.g. the template "fight/bot_pivot"), else by the
// steering pivot of a bot of the scene. A scene without that fighter, or
// without a pivot to use, is left as it is (the step failure is counted).
void enableAutoplay(engine::World& world, int difficulty, engine::ObjectRef movePivot = {});

}  // namespace game
