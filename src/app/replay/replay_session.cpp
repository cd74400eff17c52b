/*
 * Plays a recorded fight in a runtime of its own. Each step runs the world by the recorded delta,
 * then the pilot if there is one, then the player's afterFrame.
 */
#include "app/replay/replay_session.h"

namespace app {

// The clock must be built first, as the runtime's configuration is made from it.
ReplaySession::ReplaySession(const Replay& replay, const RuntimeConfig& base)
    : clock_(replay.clock), runtime_(Player::configFor(base, clock_)), player_(runtime_, replay) {
  if (replay.autoplay) autoplay_.emplace(runtime_, *replay.autoplay);
}

bool ReplaySession::start() {
  return player_.start();
}

void ReplaySession::frame() {
  if (player_.finished()) return;
  runtime_.world().frame(player_.nextDelta());
  if (autoplay_) autoplay_->afterFrame();
  player_.afterFrame();
}

void ReplaySession::playToEnd() {
  while (!player_.finished()) frame();
}

}  // namespace app
