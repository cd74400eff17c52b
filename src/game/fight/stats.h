#pragma once
// Health, damage, stun, revival and death of one fighter, on its root.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class Stats : public engine::Component {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<Stats>& b);

  float maxHp = 100;
  float hp = 100;
  float stunResist = 0;
  float chanceRevive = 0;
  float regenHp = 0;
  engine::ObjectRef playerHero;
  engine::ObjectRef curPlayer;
  engine::ObjectRef hpBar;
  // Bar width per point of health: with 100 full, 50 health gives 50 × 0.01 = 0.5.
  float coefHp = 0.01f;
  float timerRegen = 0;
  int chanceRev = 0;
  int sendMetr = 0;

  void start() override;
  void update() override;

  void DoDamage(float d, float stunCoef);
  void RestoreHp(float rest);
  void Revive();
  void StartDeath();
  void AddVelocity(engine::Vec2 velo);
  void SetHpBar(engine::ObjectRef hb);
  void SetHpMax();
  void SetMaxHp();
  void DisarmCharacter();

 private:
  void showBar();
};

}  // namespace game
