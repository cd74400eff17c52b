#pragma once
// Everything a replay plays in: a runtime of its own (a profile in memory,
// the recorded clock, no ads), the player feeding it, and the autoplay pilot
// when a bot brain played the recorded fight.
#include <optional>

#include "app/autoplay.h"
#include "app/replay/player.h"
#include "app/replay/replay.h"
#include "app/runtime.h"
#include "engine/core/clock.h"

namespace app {

class ReplaySession {
 public:
  // base gives the display, the assets and the log; the rest comes from the replay.
  ReplaySession(const Replay& replay, const RuntimeConfig& base);
  ReplaySession(const ReplaySession&) = delete;
  ReplaySession& operator=(const ReplaySession&) = delete;

  // Loads the recorded scene; false when it does not load.
  bool start();
  // Plays the next recorded frame.
  void frame();
  // Plays every frame left.
  void playToEnd();
  bool finished() const { return player_.finished(); }

  Runtime& runtime() { return runtime_; }
  Player& player() { return player_; }
  const Player& player() const { return player_; }

 private:
  engine::FixedClock clock_;
  Runtime runtime_;
  Player player_;
  std::optional<Autoplay> autoplay_;
};

}  // namespace app
