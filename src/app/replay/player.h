#pragma once
// Plays a replay in a runtime made for it (a profile in memory, the recorded
// clock, no ads of its own): it sets the world where the recorded fight
// began, feeds every frame's input and host answers in place of the live
// ones, checks the state hash at every checkpoint, and notes the end state
// when the fight's scene ends or the last frame has run. Nothing reaches the
// player's profile, so a replay never pays.
#include <cstdint>
#include <optional>

#include "app/replay/replay.h"
#include "engine/core/module.h"
#include "engine/input/input_frame.h"

namespace app {

class Runtime;
struct RuntimeConfig;

class Player final : public engine::Module, public engine::InputFeed {
 public:
  // The runtime's config for playing r: base with a profile in memory, ads
  // off and the clock set to the recorded one (clock must outlive the runtime).
  static RuntimeConfig configFor(RuntimeConfig base, engine::FixedClock& clock);

  Player(Runtime& runtime, const Replay& replay);
  ~Player() override;
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // Loads the recorded scene; false when it does not load.
  bool start();

  void give(engine::InputFrame& frame) override;
  void sceneEnding(engine::World& world) override;

  // The next frame's real seconds (the last one's once all have run).
  float nextDelta() const;
  // True once the fight's scene has ended or every frame has run.
  bool finished() const { return endState_.has_value(); }
  // After each world frame: notes the end once the last frame has run.
  void afterFrame();
  size_t framesPlayed() const { return next_; }
  const Replay& replay() const { return replay_; }
  std::optional<uint64_t> endState() const { return endState_; }
  // The first frame after which the state differs from the recording's
  // (a checkpoint or the end); nothing while they agree.
  std::optional<size_t> divergedAt() const { return divergedAt_; }

 private:
  void end(engine::World& world);

  Runtime& runtime_;
  const Replay& replay_;
  size_t next_ = 0;  // frames given so far
  bool playing_ = false;
  std::optional<uint64_t> endState_;
  std::optional<size_t> divergedAt_;
};

}  // namespace app
