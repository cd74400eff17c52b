#pragma once
// Play time across the whole run: kept alive over scene loads (the first
// instance wins; later copies go), it counts real time, pauses included, and
// writes the whole seconds to "bigTimer" every 10 s.
#include "engine/core/component.h"

namespace game {

class GameManager : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<GameManager>& b);

  float bigGameTimer = 0;
  float bigGameTimerTemp = 0;  // bigGameTimer at the last save
  float rateItDelay = 0;

  void awake() override;
  void start() override;
  void update() override;

 private:
  // A float stops growing by a frame's time after about six days of play;
  // the count is kept in double and mirrored into bigGameTimer.
  double total_ = 0;
  double lastSave_ = 0;
};

}  // namespace game
