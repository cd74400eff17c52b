#pragma once
// The simulated player's fights away from the story, opened from the menu by
// its own buttons, in turn: survival (the story card's arrow to the survival
// card, PLAY), then the arena kinds one against one, five armed and bare
// hands (the arena page, the kind's card, FIGHT). The menu picks the layout.
#include "app/runtime.h"

namespace campaign {

class SideFights {
 public:
  explicit SideFights(app::Runtime& runtime) : runtime_(runtime) {}

  // With the menu loaded: opens the next kind's fight; false when the menu
  // would not start it (the arenas are still locked).
  bool openNext();

 private:
  bool openSurvival();
  bool openArena(const char* kindButton);

  app::Runtime& runtime_;
  int next_ = 0;
};

}  // namespace campaign
