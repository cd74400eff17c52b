#pragma once
// Game time follows the game speed (speed 0 pauses); real time does not.
// Physics runs in fixed steps of game time.

namespace engine {

struct GameTime {
  static constexpr float kFixedStep = 0.02f;  // seconds of game time per physics step
  static constexpr int kMaxCatchUpSteps = 4;  // more than this per frame are dropped

  float timeScale = 1;      // the game speed
  float deltaTime = 0;      // game seconds of this frame (0 while paused)
  float realDeltaTime = 0;  // real seconds of this frame
  float fixedDeltaTime = kFixedStep;
  double time = 0;        // game seconds since start
  double realTime = 0;    // real seconds since start
  float accumulator = 0;  // game seconds not yet stepped by physics
  long long frame = 0;
  bool inFixedStep = false;  // inside FixedUpdate/physics: deltaTime reads fixedDeltaTime
};

}  // namespace engine
