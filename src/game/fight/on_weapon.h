#pragma once
// Pick-up of a free weapon: the first fighter without a weapon that touches it
// (once its last holder has expired) takes it on its tether. Tags the weapon
// "WeaponFree" when it starts free, "Weapon" when it starts held.
#include "engine/core/component.h"

namespace game {

class OnWeapon : public engine::Component {
 public:
  void start() override;
  void onCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
