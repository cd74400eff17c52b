#pragma once
// The story level caption: in story fights it hangs on the main camera and
// reads "LEVEL <n>" on its three labels (text and its shadow layers); in
// other fights it removes itself.
#include "engine/core/component.h"

namespace game {

class levelTextNum : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<levelTextNum>& b);

  engine::ObjectRef texts;
  engine::ObjectRef texts1;
  engine::ObjectRef texts2;

  void start() override;
};

}  // namespace game
