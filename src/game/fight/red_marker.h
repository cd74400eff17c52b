#pragma once
// Markers over things the player must destroy. redMarker goes, with its gift,
// once every watched object is destroyed (it starts counting when its timer
// has run below 0.5 s). onRedMarker hangs on its grandparent at start so it
// survives a hidden parent, and goes once that former parent is destroyed.
#include <vector>

#include "engine/core/component.h"

namespace game {

class redMarker : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<redMarker>& b);

  float timer = 0;
  std::vector<engine::ObjectRef> objects;
  int nullNum = 0;  // watched objects already destroyed
  engine::ObjectRef gift;

  void update() override;
};

class onRedMarker : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<onRedMarker>& b);

  engine::ObjectRef prn;

  void start() override;
  void update() override;
};

}  // namespace game
