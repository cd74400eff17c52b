#pragma once
// A weapon in the fight: hurts the fighter it strikes in proportion to its
// speed (critical hits, disarm, stun, knock-back, lifesteal, burning), keeps
// who holds it and who held it last, draws its tether and shows its auras.
#include <cstddef>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class WeaponMain : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<WeaponMain>& b);

  std::string weaponName;
  float damage = 10;
  float chanceDisarm = 0;  // percent
  float chanceCrit = 0;    // percent
  float critDamage = 0;    // raised by 1.5 before the first frame
  float stunCoeficient = 1;
  float lifeSteal = 0;   // percent of the dealt damage
  float backDamage = 0;  // percent more on a hit in the back of a fighter who moves away
  float fireDamage = 0;  // the first burn tick; 0 does not burn
  engine::ObjectRef player;
  engine::ObjectRef lastPlayer;
  engine::ObjectRef hitEffect;
  engine::ObjectRef playerHero;
  engine::ObjectRef freeWeapon;
  engine::ObjectRef dmgText;
  float timerDamage = 0;  // hit cooldown: contacts count only while below 0
  float timerLastPlayer = 2;
  float timerHitEffect = -15;
  float timerEffectApply = 1;

  void start() override;
  void update() override;
  void onCollisionEnter(const engine::Collision& collision) override;

  void SetPlayer(engine::ObjectRef pl);
  // A hit of dd on the fighter root pp (nothing when pp has no Stats).
  void DoDamage(float dd, engine::ObjectRef pp);
  void StartEffect();
  void StopEffect();

 private:
  void applyAuras();
  void drawTether();
  void expireHolder();
  void strike(engine::Object& part, engine::Vec2 v);
  bool inTheBack(const engine::Object& victim) const;
  void ignite(engine::Object& part, engine::Object& victim);
  void playSound(size_t which);
  engine::Vec2 velocity() const;
};

}  // namespace game
