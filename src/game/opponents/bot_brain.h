#pragma once
// The brain of a computer fighter, on its "_BodyMain": picks the nearest
// other fighter, decides every few moments whether to pause, wander, fetch a
// weapon or attack, and steers the body through Controll.MovePlayer. Attacks
// chase the circling point of the brain's own steering pivot (BotMovePivot),
// so the held weapon swings; a rare variant throws the weapon.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "game/fight/fight_hooks.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class BotMovePivot;
class Controll;

class BOT : public FighterBrain {
 public:
  // Its fields and operations for the data and for calls by name.
  static void describe(engine::TypeBuilder<BOT>& b);

  int Difficult = 0;  // 0..10, a row of the difficulty table
  // The steering-pivot template; at start-up the brain's own copy of it.
  engine::ObjectRef movePivot;
  bool CanDropWeapon = false;
  engine::ObjectRef targetPlayer;
  engine::ObjectRef pivotMove;  // the pivot's circling child, handed over by SetParent
  int skinNum = 0;
  float distance = 0;  // to targetPlayer, refreshed every third of a second
  engine::Vec2 wayPos;
  int action = 0;
  float timerDist = 0;
  float timerAction = 0;
  float timerWeapon = 0;
  engine::Vec3 oldPos;
  float oldPosTimer = 0;
  int rndActionMin = 0;
  int rndActionMax = 0;  // excluded from the decision draw
  float atkActionDelay = 0;
  float moveActionDelay = 0;
  int rndDropHit = 0;  // 0 selects the throwing attack
  engine::ObjectRef targetWeapon;

  void awake() override;
  void start() override;
  void update() override;

  void SetBotDifficult(int dif);
  void FindTarget();
  // Unarmed: heads for a random weapon tagged "WeaponFree".
  void FindFreeWeapon() { findFreeWeapon(); }
  void MoveCharacter(engine::Vec2 move);
  void WeaponToTarget() { weaponToTarget(); }

  // True while the decision steers the body (attack, wander, fetch); the
  // other decisions let it coast until the next one.
  bool steering() const;

  // The match controller's fighter list, read through "_MainConfig" each time
  // so the controller's repairs are seen.
  const std::vector<engine::ObjectRef>& players() const;
  engine::Rigidbody2D& rb2D() const;
  // The steering-pivot template the scene gave this brain (kept when
  // movePivot is replaced by the copy), for brains added at runtime.
  engine::ObjectRef pivotTemplate() const { return pivotTemplate_; }

 private:
  // False when no weapon lies free: the decision, and that frame's step, end
  // there, and the bot stands until some weapon lies free.
  bool findFreeWeapon();
  // False when the bot no longer holds a weapon (disarmed mid-attack): the
  // attack, and that frame's step, end there.
  bool weaponToTarget();
  bool decide(const Controll& control);
  void lookApartFromPlayer(Controll& control) const;
  void moveAlongWay();
  // Retargets and heads a short way in a random direction (a wander decision).
  void wander();
  // A wander decision that heads across `chase`, to one side or the other.
  void sidestep(engine::Vec2 chase);
  // Checked every 0.7 s of chasing out of reach: true when the body got less
  // than 1 m from where the last check found it.
  bool chaseStalled();
  void attack();
  BotMovePivot& pivot() const;

  engine::Vec3 chaseFrom_;   // where the last stall check of a chase found the body
  float chaseCheck_ = 0.7f;  // s to the next one
  engine::ObjectRef mainConfig_;
  engine::ObjectRef pivotTemplate_;
};

}  // namespace game
