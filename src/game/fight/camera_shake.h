#pragma once
// Shakes the main camera left and right every 0.03 s with a shrinking strength.
#include "engine/core/component.h"

namespace game {

class CameraShake : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<CameraShake>& b);

  float shakeStrange = 0;
  int side = 0;
  float timer = 0;

  void update() override;
  // A new request replaces the current strength; capped at 0.55.
  void ShakeCamera(float strange);
};

// Shakes the main camera of the scene, when it has a CameraShake.
void shakeMainCamera(engine::World& world, float strange);

}  // namespace game
