#pragma once
// Steering of one fighter, on its "_BodyMain": input to velocity, stun, the
// speed cap, the mass switch, the weapon in hand, skins and the player's skills.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class Controll : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<Controll>& b);

  float limitVelocity = 0;
  float speed = 10;
  engine::ObjectRef weapon;
  float stun = -1;
  int massLow = 0;
  engine::ObjectRef bashEffect;
  bool startFight = false;
  bool bot = false;
  engine::ObjectRef ButtonReleaseWeap;
  int skin = 0;  // state: the skin number last set (the template wears skin 0)

  void start() override;
  void fixedUpdate() override;

  void SetSkin(int skn);
  // Dresses the fighter in the look of skin `skn` alone, its health untouched.
  void ShowSkinLook(int skn);
  void SetCharStats();
  void StartFight();
  void SetWeapon(engine::ObjectRef gg);
  void ReleaseWeapon();
  void MovePlayer(engine::Vec2 move);

  engine::Rigidbody2D& rb2D() const;
};

}  // namespace game
