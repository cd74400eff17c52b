#pragma once
// The fight camera, on the main camera: after every other per-frame step it
// closes on its target (the hero plus the designer's framing offset) at a
// speed that grows with the gap, then stays inside the designer's bounds.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class CameraMovement : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<CameraMovement>& b);

  float speed = 0;
  engine::Vec3 posCorrection;
  engine::ObjectRef hero;
  float view = 45;
  float minY = 0;
  float maxY = 0;
  float minX = 0;
  float maxX = 0;

  void start() override;
  void lateUpdate() override;

  // Resets the view angle; the argument is ignored.
  void FieldView(float f);
};

}  // namespace game
