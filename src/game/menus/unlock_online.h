#pragma once
// The multiplayer lock: until ten story levels are won ("StoryLevel" 11 or
// more) the button is grey and "Untagged", so touches pass it by; after that
// its lock caption `texts` is destroyed. While locked, `progress` (when set)
// reads the levels won so far, "3/10"; it goes with the lock.
#include "engine/core/component.h"

namespace game {

class unlockOnline : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<unlockOnline>& b);

  engine::ObjectRef texts;     // the lock caption
  engine::ObjectRef progress;  // its count of levels won

  // An unparsable "StoryLevel" ends the step and leaves the button as the scene made it.
  void start() override;
};

}  // namespace game
