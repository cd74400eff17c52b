/*
 * Plays a recorded fight by standing in for the runtime's live input and host answers. start
 * restores the profile, bindings, random state and clocks before it loads the scene, since loading
 * may already use them. From then on each give hands out one recorded frame and moves next_ on,
 * and the host feed serves the answers of that same frame. State hashes are compared at
 * checkpoints and at the end, and only the first difference is kept.
 */
#include "app/replay/player.h"

#include "app/replay/recorder.h"
#include "app/replay/state_hash.h"
#include "app/runtime.h"

namespace app {

RuntimeConfig Player::configFor(RuntimeConfig base, engine::FixedClock& clock) {
  base.profilePath.clear();
  base.ads = engine::AdPolicy::Off;
  base.clock = &clock;
  base.checkInternet = false;
  base.record.reset();
  return base;
}

Player::Player(Runtime& runtime, const Replay& replay) : runtime_(runtime), replay_(replay) {
  runtime_.world().addModule(*this);
}

// Both feeds lead back to this object, so they are taken out before it goes.
Player::~Player() {
  runtime_.input().setFeed(nullptr);
  runtime_.hostModule().setFeed({});
}

bool Player::start() {
  engine::Store& store = runtime_.store();
  for (const ReplayKey& k : replay_.profile) {
    if (k.kind == ReplayKey::Kind::Int) store.setInt(k.key, k.ivalue);
    if (k.kind == ReplayKey::Kind::String) store.setString(k.key, k.svalue);
  }
  store.commit();
  engine::KeyBindings bindings;
  std::string error;
  // Bindings that do not parse are dropped whole, and the runtime keeps its own.
  if (parseBindings(replay_.keys, bindings, error)) runtime_.input().setBindings(bindings);
  runtime_.input().restore(replay_.carry);
  runtime_.input().setFeed(this);
  runtime_.hostModule().setFeed([this](std::vector<engine::HostCallback>& answers) {
    // give has already moved next_ past the current frame, hence the - 1.
    if (next_ > 0 && next_ <= replay_.frames.size()) answers = replay_.frames[next_ - 1].answers;
  });
  engine::World& world = runtime_.world();
  world.random().setState(replay_.random);
  // The clocks stand where the recording's did when its scene began loading.
  world.time().time = replay_.gameTime;
  world.time().realTime = replay_.realTime;
  world.time().frame = replay_.frame;
  world.time().timeScale = replay_.timeScale;
  playing_ = true;
  if (!runtime_.start(replay_.scene)) return false;
  world.keepScene(true);
  return true;
}

void Player::give(engine::InputFrame& frame) {
  // Runs before the next frame is handed out, the same point at which Recorder::taken hashes.
  // After kCheckpointFrames frames k is 0, after twice as many it is 1.
  if (next_ > 0 && next_ % Replay::kCheckpointFrames == 0 && !divergedAt_) {
    const size_t k = next_ / Replay::kCheckpointFrames - 1;
    if (k < replay_.checkpoints.size() && replay_.checkpoints[k] != stateHash(runtime_.world()))
      divergedAt_ = next_;
  }
  if (next_ >= replay_.frames.size()) {
    frame.events.clear();
    return;
  }
  const engine::InputFrame& recorded = replay_.frames[next_].input;
  frame.events = recorded.events;
  frame.overrides = recorded.overrides;
  frame.screen = recorded.screen;
  ++next_;
}

float Player::nextDelta() const {
  if (replay_.frames.empty()) return 1.0f / 60;
  return replay_.frames[std::min(next_, replay_.frames.size() - 1)].delta;
}

void Player::sceneEnding(engine::World& world) {
  // A scene that ends before any frame was given, such as during loading, is not the fight's end.
  if (playing_ && next_ > 0 && !endState_) end(world);
}

void Player::afterFrame() {
  if (!endState_ && next_ >= replay_.frames.size()) end(runtime_.world());
}

void Player::end(engine::World& world) {
  endState_ = stateHash(world);
  const bool endDiffers = replay_.endState && *endState_ != *replay_.endState;
  // A fight that ends with frames left over has diverged too, even if no end hash was recorded.
  if (!divergedAt_ && (endDiffers || next_ != replay_.frames.size())) divergedAt_ = next_;
}

}  // namespace app
