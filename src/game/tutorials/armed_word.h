#pragma once
// A lesson's word on the weapon that fits the moment: of its two child texts,
// "t_armed" shows while the player's fighter holds a weapon ("swing it") and
// "t_unarmed" while his hands are empty ("grab one").
#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace game {

class ArmedWord : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<ArmedWord>& b);

  engine::ObjectRef hero;  // set in the scene: the player's "_BodyMain"

  void onEnable() override { fit(); }
  void lateUpdate() override { fit(); }

 private:
  void fit();
};

}  // namespace game
