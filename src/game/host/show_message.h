#pragma once
// A short on-screen message over a background rectangle, hidden again after
// 1.5 s of game time (so it waits while the game is paused). The first
// instance wins and survives scene loads.
#include <string>

#include "engine/core/component.h"

namespace game {

class ShowMessage : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<ShowMessage>& b);

  static ShowMessage* Instance(engine::World& world);

  engine::ObjectRef textManager;          // carries the on-screen text
  engine::ObjectRef backgroundTransform;  // the rectangle behind it

  void awake() override;
  void start() override;
  void Message(std::string message);

 private:
  void hide();
};

}  // namespace game
